#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# the whole test suite. Any sanitizer report fails the run. Then builds the program as
# tools/run.sh does, so that the optimised build is checked too. Each phase tells how long it
# took: CI has a budget.
set -euo pipefail
cd "$(dirname "$0")/.."

phase()
{
    local name=$1 start=$SECONDS
    shift
    "$@"
    echo "test.sh: $name took $((SECONDS - start)) s"
}

phase setup bash tools/setup.sh
phase configure cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKVR_SANITIZE=ON
phase build cmake --build build/test

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
phase tests ctest --test-dir build/test --output-on-failure -j "$(nproc)"
phase "release build" bash tools/build_program.sh
