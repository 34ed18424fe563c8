#!/usr/bin/env bash
# Makes the pictures of the main window's pages in docs/pages/: the inputs and outputs pages and
# the TEST page during a live status, for each panel model, under Xvfb for the real look. Uses the
# test build's page_pictures program, which drives the real main window and link against the
# tests' simulated panel.
#
# Usage: tools/page_pictures.sh [FOLDER [WIDTHxHEIGHT]]   (default docs/pages, at the size a new
# user's main window first has)
set -euo pipefail
cd "$(dirname "$0")/.."

folder=$(realpath -m "${1:-docs/pages}")
size=${2:-1190x800}
bash tools/setup.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKVR_SANITIZE=ON >/dev/null
cmake --build build/test --target page_pictures

scratch=$(mktemp -d)
xvfb_pid=""
cleanup()
{
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# Settings go to a scratch home, never the user's.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_RUNTIME_DIR="$scratch/runtime" && mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
# The screen holds the largest window asked for, so that it is drawn as it would be shown.
Xvfb -displayfd 3 -screen 0 1920x1200x24 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(tr -d '[:space:]' <"$scratch/display")"

mkdir -p "$folder"
ASAN_OPTIONS=detect_leaks=0 build/test/tests/support/page_pictures "$folder" "$size"
ls "$folder"
