#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Xvfb, 1280 x 1024), with Qt drawing on it,
# and ends the display with the command. The command's exit code is this script's.
#
# The server never resets. By default it starts afresh whenever its last client leaves, and
# closes every client that connected meanwhile before that client's set-up was answered; the
# user road's checks are short clients, so a program the road started could meet such a reset
# on a busy machine and end with "could not connect to display".
#
# Needs Xvfb and xdotool.
#
# Usage: tools/with_display.sh COMMAND [ARGUMENT...]
set -euo pipefail

scratch=$(mktemp -d)
xvfb_pid=""
cleanup()
{
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# A server that has named its display but does not take a client (seen once on a busy machine)
# is replaced, so that the command meets a display and not the server's start.
start_display()
{
    local attempt
    for attempt in 1 2 3; do
        : >"$scratch/display"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset 3>"$scratch/display" \
            2>>"$scratch/xvfb.log" &
        xvfb_pid=$!
        for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
        export DISPLAY=":$(tr -d '[:space:]' <"$scratch/display")"
        for _ in $(seq 50); do
            xdotool getdisplaygeometry >/dev/null 2>&1 && return
            sleep 0.1
        done
        echo "with_display: display $DISPLAY takes no client (attempt $attempt)" >&2
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    echo "with_display: no X server could be started" >&2
    sed 's/^/  Xvfb: /' "$scratch/xvfb.log" >&2
    exit 1
}
start_display

export QT_QPA_PLATFORM=xcb
code=0
"$@" || code=$?
# A command that failed may have lost its display: say so, with what the server said.
if [ "$code" != 0 ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "with_display: the X server of $DISPLAY had ended" >&2
    sed 's/^/  Xvfb: /' "$scratch/xvfb.log" >&2
fi
exit "$code"
