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
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVR_BUILD_TESTS=OFF
cmake --build build/release --target kelvaro
bash tools/user_road.sh build/release/app/kelvaro docs/main-window.png
