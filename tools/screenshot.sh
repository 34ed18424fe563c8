#!/usr/bin/env bash
# Makes docs/main-window.png: walks the user road on the release build under Xvfb and takes the
# picture of the main window with a new installation open.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
if ! command -v import >/dev/null; then
    apt-get update -q
    apt-get install -y -q --no-install-recommends imagemagick
fi
bash tools/build_program.sh
bash tools/user_road.sh build/release/app/kelvaro docs/main-window.png
