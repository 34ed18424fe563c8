#!/usr/bin/env bash
# Builds the program alone, optimised, in build/release: without the tests, and only the
# program's own target. Expects the packages of tools/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVR_BUILD_TESTS=OFF
cmake --build build/release --target kelvaro
