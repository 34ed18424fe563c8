#!/usr/bin/env bash
# Starts the program under Xvfb in a scratch folder, logs in with the first-run password, creates
# one installation through the registry and the panel-model dialog, and saves a picture of the
# main window as docs/main-window.png. Then it closes the program with its Exit button and checks
# that it ended with exit code 0 and saved the catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
for tool in Xvfb:xvfb xdotool:xdotool import:imagemagick; do
    command -v "${tool%%:*}" >/dev/null || apt-get install -y -q --no-install-recommends "${tool#*:}"
done
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVR_BUILD_TESTS=OFF
cmake --build build/release --target kelvaro

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cp build/release/app/kelvaro "$scratch/"
export DISPLAY=:97 HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
sleep 1

(cd "$scratch" && ./kelvaro; echo $? >"$scratch/exit-code") &
sleep 3                                   # the splash and its fade
login=$(xdotool search --sync --onlyvisible --name "KVR" | head -1)
xdotool windowfocus --sync "$login"
xdotool type --delay 50 "wosky"
xdotool key Return
sleep 2                                   # the registry window of an empty catalogue

# Without a window manager the windows open where the program puts them: the registry centred
# (665 x 421), the panel-model dialog over it.
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-1}"; }
click 630 660                             # NUOVO
click 762 502                             # the model list
click 560 562                             # MODEL GORM V2
click 600 548 3                           # OK: the installation is created
registry=$(xdotool search --onlyvisible --name "KVR" | head -1)
xdotool windowraise "$registry"
click 413 660 2                           # OK of the registry: the main window
mkdir -p docs
import -window root -crop 1120x800+160+128 +repage docs/main-window.png
click 439 165                             # Exit
for _ in $(seq 20); do [ -s "$scratch/exit-code" ] && break; sleep 0.5; done

test "$(cat "$scratch/exit-code")" = 0
test -s "$scratch/Q9ZKelvaro.cds"
echo "docs/main-window.png written; the program ended with exit code 0 and saved its catalogue."
