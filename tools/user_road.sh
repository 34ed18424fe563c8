#!/usr/bin/env bash
# Walks the road a new user takes, on the real program under Xvfb, in a scratch folder: start,
# log in, create an installation of each panel model, press Enter in the registry's name edit,
# open one, switch to another, delete one, save, quit; then start again, find the two that are
# left, and make a new installation after scrolling an open one's users to their end. Every step
# is checked by what the windows show (their captions exactly, the main window's naming the open
# installation's model) and by the exit code. A message box that the road does
# not expect fails it with the box's text.
# The program takes its input in the order it is given, so a click or a key is never followed by
# a pause: the road goes on at once, and waits only for what it must see, the window, box or
# picture that shows the program got there (polled, with a deadline).
# Needs Xvfb and xdotool.
#
# Usage: tools/user_road.sh PROGRAM [PICTURE]   (PICTURE: a screenshot of the main window, which
# needs ImageMagick's `import`)
set -euo pipefail

# The road runs on a display of its own.
if [ -z "${USER_ROAD_ON_DISPLAY:-}" ]; then
    USER_ROAD_ON_DISPLAY=1 exec bash "$(dirname "$0")/with_display.sh" bash "$0" "$@"
fi

program=$(realpath "$1")
picture=${2:+$(realpath -m "$2")}
scratch=$(mktemp -d)
program_pid=""
cleanup()
{
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# The catalogue is kept beside the program file; settings go to the scratch home.
mkdir -p "$scratch/app" "$scratch/home"
cp "$program" "$scratch/app/kelvaro"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_RUNTIME_DIR="$scratch/runtime" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
export QT_LOGGING_RULES="kvr.boxes.info=true"

# Visible windows of the program, as "id width height name" lines.
windows()
{
    local id geometry
    [ -n "$program_pid" ] || return 0
    # A window may go between the search and the questions about it.
    for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
        geometry=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || continue
        eval "$geometry"
        echo "$id $WIDTH $HEIGHT $(xdotool getwindowname "$id" 2>/dev/null)"
    done
}

# Without a window manager the windows keep the sizes the program gives them, which tell them
# apart: the splash 461 x 242, the login 295 x 143, the wait window 300 wide, the registry
# 665 x 440, the panel-model dialog 311 x 119, the main window, the only one wider than 900, and
# the message boxes, the others.
window_of_size() { windows | awk -v w="$1" -v h="$2" '$2 == w && $3 == h { print $1; exit }'; }
main_window() { windows | awk '$2 > 900 { print $1; exit }'; }
message_box()
{
    windows | awk '$2 <= 900 && $2 != 300 && !($2 == 461 && $3 == 242) &&
                   !($2 == 295 && $3 == 143) && !($2 == 665 && $3 == 440) &&
                   !($2 == 311 && $3 == 119) { print $1; exit }'
}

# What the last message box said: the program logs each one's text (QT_LOGGING_RULES below).
box_text() { sed -n 's/.*message box: //p' "$scratch/program.log" | tail -n 1; }

program_ended()
{
    local state
    state=$(awk '{ print $3 }' "/proc/$program_pid/stat" 2>/dev/null) || return 0
    [ "$state" = Z ]
}

fail()
{
    echo "user road: $*" >&2
    local box
    box=$(message_box)
    [ -z "$box" ] || echo "user road: a message box is up: \"$(box_text)\"" >&2
    [ -f "$scratch/program.log" ] && sed 's/^/  program: /' "$scratch/program.log" >&2
    exit 1
}

# How often the road looks again for what it waits for, and for how long, in tenths of a second.
readonly POLL=0.1 DEADLINE=600

# Waits until the command prints something, and prints it. A message box that is not what is
# waited for, or the program's end, fails at once. The box is looked for before the command is
# run, so that a box which is what is waited for and comes up between the two is not taken for
# another.
wait_for()
{
    local what=$1 found box
    shift
    for _ in $(seq "$DEADLINE"); do
        box=$(message_box)
        found=$("$@") && [ -n "$found" ] && { echo "$found"; return; }
        [ -z "$box" ] || fail "a message box came up instead of the $what"
        ! program_ended || fail "the program ended while the road waited for the $what"
        sleep "$POLL"
    done
    fail "no $what after $((DEADLINE / 10)) s; windows: $(windows | tr '\n' ';')"
}

wait_gone()
{
    local what=$1
    shift
    for _ in $(seq "$DEADLINE"); do
        [ -z "$("$@")" ] && return
        sleep "$POLL"
    done
    fail "the $what is still there after $((DEADLINE / 10)) s"
}

# Saves a picture of the window once it holds still: the program may still be painting what the
# last step changed when its caption already shows it.
take_picture()
{
    local window=$1 file=$2 last="" now
    for _ in $(seq "$DEADLINE"); do
        import -window "$window" "$file"
        now=$(md5sum <"$file")
        [ "$now" = "$last" ] && return
        last=$now
        sleep "$POLL"
    done
    fail "the picture of window $window still changed after $((DEADLINE / 10)) s"
}

# A click at a point of a window, in its own coordinates.
click()
{
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --sync $((X + $2)) $((Y + $3)) click 1
}

keys()
{
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool key --delay 100 "$@"
}

caption_of() { xdotool getwindowname "$1"; }

expect_caption()
{
    local caption
    caption=$(caption_of "$1")
    [ "$caption" = "$2" ] || fail "the $3 is captioned \"$caption\", not \"$2\""
}

# Where the registry's controls are, in its own coordinates (see its layout).
readonly NUOVO=(61 396) CANCELLA=(154 396) OK=(247 396) NAME_EDIT=(173 246)
readonly FIRST_ROW=(100 67) ROW_HEIGHT=30
# The main window's Save button, the first of its tool bar, and a number cell of the users' grid
# on the first page.
readonly SAVE=(20 37) USERS_GRID=(52 186)

# The caption of the registry, the panel-model dialog and the message boxes: the program's name
# and its version; the main window adds the open installation.
readonly PROGRAM_NAME="KVR for (Q9Z SERIES)"
program_caption=""

start()
{
    (cd "$scratch/app" && exec ./kelvaro >"$scratch/program.log" 2>&1) &
    program_pid=$!
    local login registry
    login=$(wait_for "login window" window_of_size 295 143)
    expect_caption "$login" "$PROGRAM_NAME" "login window"
    xdotool windowfocus --sync "$login"
    xdotool type --delay 50 "wosky"
    xdotool key Return
    wait_gone "login window" window_of_size 295 143
    registry=$(registry)
    program_caption=$(caption_of "$registry")
    [[ "$program_caption" =~ ^"$PROGRAM_NAME "V[0-9]+\.[0-9]+\.[0-9]+\ build\ [0-9]+$ ]] ||
        fail "the registry is captioned \"$program_caption\""
}

registry() { wait_for "registry" window_of_size 665 440; }

create()
{
    local registry dialog
    registry=$(registry)
    click "$registry" "${NUOVO[@]}"
    dialog=$(wait_for "panel-model dialog" window_of_size 311 119)
    expect_caption "$dialog" "$program_caption" "panel-model dialog"
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 30 "$1"
    xdotool key Return
    wait_gone "panel-model dialog" window_of_size 311 119
    # The registry hides the main window while it asks for the model and shows it again once
    # the installation is made.
    wait_for "main window" main_window >/dev/null
}

select_row()
{
    local registry
    registry=$(registry)
    click "$registry" "${FIRST_ROW[0]}" $((FIRST_ROW[1] + ($1 - 1) * ROW_HEIGHT))
}

# Opens the installation on the registry's row and checks the main window's caption.
open_row()
{
    local registry main
    select_row "$1"
    registry=$(registry)
    click "$registry" "${OK[@]}"
    wait_gone "registry" window_of_size 665 440
    main=$(wait_for "main window" main_window)
    [[ "$(caption_of "$main")" == "$program_caption   ("*")  $2" ]] ||
        fail "row $1 opened \"$(caption_of "$main")\", not $2"
    echo "row $1: $(caption_of "$main")"
}

# The registry again, from the main window's File menu (its first item).
back_to_registry()
{
    local main
    main=$(wait_for "main window" main_window)
    keys "$main" alt+f Return
    registry >/dev/null
}

# Enter in the customer's name posts it and nothing else: the registry stays, nothing opens.
# Once the panel-model dialog asked for after it is up, the Enter has been handled; the dialog is
# then cancelled.
enter_in_name_edit()
{
    local registry dialog main
    registry=$(registry)
    click "$registry" "${NAME_EDIT[@]}"
    keys "$registry" End Return
    click "$registry" "${NUOVO[@]}"
    dialog=$(wait_for "panel-model dialog after Enter in the name edit" window_of_size 311 119)
    [ -n "$(window_of_size 665 440)" ] || fail "Enter in the name edit closed the registry"
    keys "$dialog" Escape
    wait_gone "panel-model dialog" window_of_size 311 119
    main=$(wait_for "main window" main_window)
    expect_caption "$main" "$program_caption" "main window after Enter in the name edit"
}

delete_row()
{
    local registry box
    select_row "$1"
    registry=$(registry)
    click "$registry" "${CANCELLA[@]}"
    box=$(wait_for "deletion question" message_box)
    expect_caption "$box" "$program_caption" "deletion question"
    keys "$box" Return # Yes
    wait_gone "deletion question" message_box
}

# Opens the installation on the row, scrolls the users' grid to its end and makes a new
# installation of another model: the main window is fitted again for it while its grids change
# rows, and the program must still answer, opening the new one.
new_installation_after_scrolling()
{
    local main
    open_row "$1" "$2"
    main=$(wait_for "main window" main_window)
    click "$main" "${USERS_GRID[@]}"
    keys "$main" ctrl+End
    back_to_registry
    create "$3"
    open_row "$4" "$3"
}

quit()
{
    local main code=0
    main=$(wait_for "main window" main_window)
    keys "$main" alt+f Up Return # Exit, the menu's last item
    for _ in $(seq "$DEADLINE"); do program_ended && break; sleep "$POLL"; done
    program_ended || fail "the program did not end after Exit"
    wait "$program_pid" || code=$?
    program_pid=""
    [ "$code" = 0 ] || fail "the program ended with $code, not 0"
}

start
create "MODEL TARN V2"
create "MODEL FELD V2"
create "MODEL GORM V2"
enter_in_name_edit
open_row 3 "MODEL GORM V2"
if [ -n "$picture" ]; then
    mkdir -p "$(dirname "$picture")"
    take_picture "$(main_window)" "$picture"
fi
back_to_registry
open_row 1 "MODEL TARN V2"
back_to_registry
delete_row 2
open_row 2 "MODEL GORM V2"
main=$(wait_for "main window" main_window)
click "$main" "${SAVE[@]}"
quit
[ -s "$scratch/app/Q9ZKelvaro.cds" ] || fail "no catalogue was saved"

start
open_row 1 "MODEL TARN V2"
back_to_registry
open_row 2 "MODEL GORM V2"
back_to_registry
select_row 3
registry=$(registry)
click "$registry" "${OK[@]}"
caption=$(caption_of "$(wait_for "main window" main_window)")
[[ "$caption" == *"MODEL GORM V2"* ]] || fail "a third row opened \"$caption\""
back_to_registry
new_installation_after_scrolling 1 "MODEL TARN V2" "MODEL FELD V2" 3
quit
echo "user road: done"
