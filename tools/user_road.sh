#!/usr/bin/env bash
# Walks the road a new user takes, on the real program under Xvfb, in a scratch folder: start,
# log in, create an installation of each panel model, open one, switch to another, delete one,
# save, quit; then start again and find the two that are left. Every step is checked by what the
# windows show (the main window's caption names the open installation's model) and by the exit
# code. Needs Xvfb and xdotool.
#
# Usage: tools/user_road.sh PROGRAM [PICTURE]   (PICTURE: a screenshot of the main window, which
# needs ImageMagick's `import`)
set -euo pipefail

program=$(realpath "$1")
picture=${2:+$(realpath -m "$2")}
scratch=$(mktemp -d)
cleanup()
{
    kill $(jobs -p) 2>/dev/null || true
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

Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$scratch/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$scratch/display")"

fail()
{
    echo "user road: $*" >&2
    [ -f "$scratch/program.log" ] && sed 's/^/  program: /' "$scratch/program.log" >&2
    exit 1
}

# Visible windows of the program, as "id width height name" lines.
windows()
{
    local id
    for id in $(xdotool search --onlyvisible --name "KVR" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        echo "$id $WIDTH $HEIGHT $(xdotool getwindowname "$id")"
    done
}

# Without a window manager the windows keep the sizes the program gives them, which tell them
# apart: the login 295 x 143, the registry 665 x 440, the panel-model dialog 311 x 119, the
# main window, the only one wider than 900, and the message boxes, the others.
window_of_size() { windows | awk -v w="$1" -v h="$2" '$2 == w && $3 == h { print $1; exit }'; }
main_window() { windows | awk '$2 > 900 { print $1; exit }'; }
message_box() { windows | awk '$2 <= 900 && !($2 == 665 && $3 == 440) { print $1; exit }'; }

# Waits until the command prints something, and prints it.
wait_for()
{
    local what=$1 found
    shift
    for _ in $(seq 100); do
        found=$("$@") && [ -n "$found" ] && { echo "$found"; return; }
        sleep 0.2
    done
    fail "no $what after 20 s; windows: $(windows | tr '\n' ';')"
}

wait_gone()
{
    local what=$1
    shift
    for _ in $(seq 100); do
        [ -z "$("$@")" ] && return
        sleep 0.2
    done
    fail "the $what is still there after 20 s"
}

# A click at a point of a window, in its own coordinates.
click()
{
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --sync $((X + $2)) $((Y + $3)) click 1
    sleep 0.5
}

keys()
{
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool key --delay 100 "$@"
    sleep 0.5
}

# Where the registry's controls are, in its own coordinates (see its layout).
readonly NUOVO=(77 391) CANCELLA=(170 391) OK=(263 391)
readonly FIRST_ROW=(111 74) ROW_HEIGHT=30
# The main window's Save button, the first of its tool bar.
readonly SAVE=(20 37)

start()
{
    (cd "$scratch/app" && ./kelvaro >"$scratch/program.log" 2>&1; echo $? >"$scratch/exit-code") &
    local login
    login=$(wait_for "login window" window_of_size 295 143)
    sleep 0.5
    xdotool windowfocus --sync "$login"
    xdotool type --delay 50 "wosky"
    xdotool key Return
    wait_gone "login window" window_of_size 295 143
}

registry() { wait_for "registry" window_of_size 665 440; }

create()
{
    click "$(registry)" "${NUOVO[@]}"
    local dialog
    dialog=$(wait_for "panel-model dialog" window_of_size 311 119)
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 30 "$1"
    xdotool key Return
    wait_gone "panel-model dialog" window_of_size 311 119
    sleep 1
}

select_row() { click "$(registry)" "${FIRST_ROW[0]}" $((FIRST_ROW[1] + ($1 - 1) * ROW_HEIGHT)); }

# Opens the installation on the registry's row and checks the main window's caption.
open_row()
{
    select_row "$1"
    click "$(registry)" "${OK[@]}"
    wait_gone "registry" window_of_size 665 440
    local caption
    caption=$(xdotool getwindowname "$(wait_for "main window" main_window)")
    [[ "$caption" == *"$2"* ]] || fail "row $1 opened \"$caption\", not $2"
    echo "row $1: $caption"
}

# The registry again, from the main window's File menu (its first item).
back_to_registry()
{
    keys "$(main_window)" alt+f Return
    registry >/dev/null
}

quit()
{
    local main
    main=$(main_window)
    keys "$main" alt+f Up Return # Exit, the menu's last item
    for _ in $(seq 100); do [ -s "$scratch/exit-code" ] && break; sleep 0.2; done
    [ "$(cat "$scratch/exit-code" 2>/dev/null)" = 0 ] || fail "the program did not end with 0"
    rm "$scratch/exit-code"
}

start
create "MODEL TARN V2"
create "MODEL FELD V2"
create "MODEL GORM V2"
open_row 3 "MODEL GORM V2"
if [ -n "$picture" ]; then
    mkdir -p "$(dirname "$picture")"
    import -window "$(main_window)" "$picture"
fi
back_to_registry
open_row 1 "MODEL TARN V2"
back_to_registry
select_row 2
click "$(registry)" "${CANCELLA[@]}"
keys "$(wait_for "deletion question" message_box)" Return # Yes
wait_gone "deletion question" message_box
open_row 2 "MODEL GORM V2"
click "$(main_window)" "${SAVE[@]}"
quit
[ -s "$scratch/app/Q9ZKelvaro.cds" ] || fail "no catalogue was saved"

start
open_row 1 "MODEL TARN V2"
back_to_registry
open_row 2 "MODEL GORM V2"
back_to_registry
select_row 3
click "$(registry)" "${OK[@]}"
caption=$(xdotool getwindowname "$(main_window)")
[[ "$caption" == *"MODEL GORM V2"* ]] || fail "a third row opened \"$caption\""
quit
echo "user road: done"
