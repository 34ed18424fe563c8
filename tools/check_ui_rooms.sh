#!/usr/bin/env bash
# Checks that the folders of ui/ depend one way: a source may include headers of its own folder
# and of folders on a lower level, never of a folder on its own level or above it. Every folder
# of ui/ that lists sources must stand in the order. Prints each offending include as
# `file:line: ...` and fails; prints nothing and succeeds when the order holds.
set -euo pipefail

# The levels, lowest first; folders on one line share a level.
levels=(
    "fields images"
    "grid"
    "kit"
    "pages startup status"
    "main"
    "registry"
    "shell"
)

cd "$(dirname "$0")/.."
declare -A level
for index in "${!levels[@]}"; do
    for room in ${levels[index]}; do
        level[$room]=$index
    done
done

failed=0
for list in ui/*/sources.cmake; do
    room=$(basename "$(dirname "$list")")
    if [[ -z ${level[$room]+set} ]]; then
        echo "ui/$room: the folder has no place in the order of tools/check_ui_rooms.sh"
        failed=1
    fi
done

# Includes of other libraries' folders (dataset/, engine/ ...) are not ui folders and pass.
grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' ui |
    awk -v order="$(for room in "${!level[@]}"; do echo "$room=${level[$room]}"; done)" '
        BEGIN {
            split(order, pairs, "\n")
            for (i in pairs) { split(pairs[i], pair, "="); level[pair[1]] = pair[2] }
        }
        {
            split($0, parts, ":"); file = parts[1]; line = parts[2]
            text = substr($0, length(file) + length(line) + 3)
            count = split(file, path, "/"); room = path[count - 1]
            included = text; sub(/^[^"]*"/, "", included); sub(/\/.*/, "", included)
            if (!(room in level) || !(included in level) || included == room) next
            if (level[included] + 0 >= level[room] + 0) {
                print file ":" line ": " room " includes " included ", which is not below it: " text
                bad = 1
            }
        }
        END { exit bad }' || failed=1

exit $failed
