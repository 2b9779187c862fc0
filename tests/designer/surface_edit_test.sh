#!/usr/bin/env bash
# The design surface's editing gestures as a person makes them, by real X input: a click
# that selects (the picture shows the marks), a drag that moves, arrow keys that nudge,
# Delete, a double-click on a Transaction Service answered at the display, F2 with its
# rename preview (OK and Cancel), Ctrl+O and closing with unsaved changes.  After each
# gesture Ctrl+S saves the outline the checks read, and Ctrl+Z gives back the outline as
# it was before the gesture, byte for byte.
#
#   surface_edit_test.sh WINE_LOADER DESIGNER_EXE OUTLINE
set -euo pipefail

loader=$1 designer=$2 fixture=$3
. "$(dirname "$0")/surface_driver.sh"
# This test is the person at the display: its keys answer the module's dialog.
export KORVAL_PRIVATE_DISPLAY=
cd "$work"
cp "$fixture" form.outline
cp "$fixture" other.outline

start_surface form.outline

# The left and top of an item in the saved outline, in inches.
place_of() { # name
    tr -d '\r' <form.outline | awk -v n="$1" '
        $0 ~ "^      [A-Za-z]+ " n "$" { on = 1; next }
        on && /^      [A-Za-z]/ { exit }
        on && /=230 / { gsub(/[^0-9.]/, "", $2); left = $2 }
        on && /=233 / { gsub(/[^0-9.]/, "", $2); top = $2 }
        END { print left, top }'
}
near() { # value expected tolerance
    awk -v v="$1" -v e="$2" -v t="$3" 'BEGIN { d = v - e; exit !(d <= t && d >= -t) }'
}
save
cp form.outline start.outline

# 1. A push button placed by palette and click; the place selects it.
pb_x=$((form_x + 100)) pb_y=$((form_y + 120))
palette 2
click "$pb_x" "$pb_y"
wait_for '^> place pushbutton pb1 in frmOrders at ' out.txt
save
cp form.outline placed.outline
read -r left0 top0 < <(place_of pb1)

# 2. A click on the form selects the form; a click on pb1 selects pb1: the marks go round
# it, black squares at its corners and the middles of its sides, in the picture.
click $((form_x + 20)) $((form_y + 95))
wait_for '^# selected frmOrders$' out.txt
picture form_selected.png
click $((pb_x + 10)) $((pb_y + 10))
wait_for '^# selected pb1$' out.txt
picture marked.png
[ -z "${KORVAL_SURFACE_EDIT_PICTURE:-}" ] || cp marked.png "$KORVAL_SURFACE_EDIT_PICTURE"
type_command windows '^ +pb1 +Button +"pb1" at '
read -r bx by bw bh < <(tr -d '\r' <out.txt |
    sed -nE 's/^ +pb1 +Button +"pb1" at (-?[0-9]+),(-?[0-9]+) size ([0-9]+)x([0-9]+)$/\1 \2 \3 \4/p' | tail -n 1)
# Round pb1, 8 pixels out: the marks lie just outside it.
ring="$((bx - 8)) $((by - 8)) $((bw + 16)) $((bh + 16))"
without=$(black_in form_selected.png $ring) with=$(black_in marked.png $ring)
[ "$with" -ge $((without + 100)) ] ||
    fail "the picture shows no marks round pb1 ($with black pixels there, $without without)"
save
cmp -s form.outline placed.outline || fail "selecting changed the outline"

# 3. A drag of 96 pixels right and 48 down: the saved place moved by about that.
xdotool mousemove $((pb_x + 20)) $((pb_y + 10)) mousedown 1
for step in 1 2 3 4; do
    sleep 0.2
    xdotool mousemove $((pb_x + 20 + 24 * step)) $((pb_y + 10 + 12 * step))
done
sleep 0.2
xdotool mouseup 1
wait_for '^> move pb1 to [0-9.]+,[0-9.]+$' out.txt
save
read -r left top < <(place_of pb1)
near "$left" "$(awk -v l="$left0" 'BEGIN { print l + 1 }')" 0.05 ||
    fail "the drag left pb1 at left $left, not about 1\" right of $left0"
near "$top" "$(awk -v t="$top0" 'BEGIN { print t + 0.5 }')" 0.05 ||
    fail "the drag left pb1 at top $top, not about 0.5\" below $top0"
undo_to 'move pb1' placed.outline

# 4. Arrow keys nudge the selection by one grid step, 0.05".
moves=$(count '^moved pb1 to ')
xdotool key Right
for _ in $(seq 600); do [ "$(count '^moved pb1 to ')" -gt "$moves" ] && break; sleep 0.1; done
xdotool key Down
for _ in $(seq 600); do [ "$(count '^moved pb1 to ')" -gt $((moves + 1)) ] && break; sleep 0.1; done
[ "$(count '^moved pb1 to ')" -eq $((moves + 2)) ] || fail "the arrow keys moved nothing"
save
read -r left top < <(place_of pb1)
near "$left" "$(awk -v l="$left0" 'BEGIN { print l + 0.05 }')" 0.0005 || fail "Right left pb1 at $left"
near "$top" "$(awk -v t="$top0" 'BEGIN { print t + 0.05 }')" 0.0005 || fail "Down left pb1 at $top"
undos=$(count '^undone: move pb1')
xdotool key ctrl+z
for _ in $(seq 600); do [ "$(count '^undone: move pb1')" -gt "$undos" ] && break; sleep 0.1; done
undo_to 'move pb1' placed.outline

# 5. Delete deletes the selection.
xdotool key Delete
wait_for '^> delete pb1$' out.txt
wait_for '^deleted pb1$' out.txt
save
! tr -d '\r' <form.outline | grep -q 'PushButton pb1' || fail "Delete left pb1 in the outline"
undo_to 'delete pb1' placed.outline

# 6. A double-click on a Transaction Service opens its dialog; the person ticks
# "Asynchronous Service?" (the first control) and presses Enter.  The answers go into the
# log under the command and into the journal, so that it replays.
tx_x=$((form_x + 300)) tx_y=$((form_y + 60))
palette 1
click "$tx_x" "$tx_y"
wait_for '^> place transaction-service tx1 in frmOrders at ' out.txt
save
cp form.outline tx.outline
xdotool mousemove $((tx_x + 10)) $((tx_y + 10)) click --repeat 2 --delay 80 1
wait_for '^> properties tx1$' out.txt
dialog 'CICS Transaction Service Properties'
xdotool key space Return
wait_for '^answered at the display: check 1004; uncheck 1000; ok$' out.txt
wait_for '^>   ok$' out.txt
tr -d '\r' <form.outline.journal | grep -qzF $'properties tx1\n  check 1004\n  uncheck 1000\n  ok\n' ||
    fail "the journal does not hold the answers given at the display: $(cat form.outline.journal)"
# ... and it replays as a script, on the outline as it was before, to the same outline.
{ tr -d '\r' <form.outline.journal | grep -v '^#'; echo 'save replayed.outline'; } >replay.script
"$loader" "$designer" tx.outline --script replay.script >replay.txt 2>&1 ||
    fail "the journal does not replay as a script: $(cat replay.txt)"
# The replay's design windows took the keyboard from the surface when they showed; as a
# person would, come back to the designer's window before its next key.
timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || true
save
tr -d '\r' <form.outline | grep -qF '@"ASYNC" "YES\0"' || fail "the dialog's OK stored no ASYNC YES"
cmp -s form.outline replayed.outline || fail "the replayed journal gives another outline"
undo_to 'properties tx1' tx.outline

# 7. F2: the rename box with its preview.  A push button wired to tx1 (typed) carries tx1
# inside its longer name; OK runs the rename after the preview, as comments, in the log.
type_command 'wire pb1 to tx1 command Commit' '^DSFormatCommander\(pb1\) = 1'
save
cp form.outline wired.outline
click $((tx_x + 10)) $((tx_y + 10))
wait_for '^# selected tx1$' out.txt
xdotool key F2
dialog 'Rename tx1'
xdotool type --delay 20 txOrders
xdotool key Return
wait_for '^# rename tx1 to txOrders would change:$' out.txt
wait_for '^#  .*\^ tx1 sits inside the longer name pb1Commit_tx1$' out.txt
wait_for '^> rename tx1 txOrders$' out.txt
wait_for '^renamed tx1 to txOrders$' out.txt
save
tr -d '\r' <form.outline | grep -q '^      CustomControl txOrders$' || fail "F2 and OK did not rename tx1"
tr -d '\r' <form.outline | grep -q '^      PushButton pb1Commit_txOrders$' ||
    fail "the rename did not carry the new name into the wired button"
undo_to 'rename tx1 txOrders' wired.outline
# Cancel runs nothing.  (The undo took txOrders, and so the selection, away.)
click $((tx_x + 10)) $((tx_y + 10))
for _ in $(seq 600); do [ "$(count '^# selected tx1$')" -ge 4 ] && break; sleep 0.1; done
xdotool key F2
dialog 'Rename tx1'
xdotool type --delay 20 txNope
xdotool key Escape
wait_for '^# rename of tx1 cancelled$' out.txt
save
[ "$(count '^> rename ')" -eq 1 ] || fail "a cancelled rename ran a command"
cmp -s form.outline wired.outline || fail "a cancelled rename changed the outline"

# 8. Ctrl+O with a change not saved: the question, Save (Enter), then the file dialog.
click $((tx_x + 10)) $((tx_y + 10))
wait_for '^# selected tx1$' out.txt
xdotool key Right
for _ in $(seq 300); do [ "$(count '^moved tx1 to ')" -ge 1 ] && break; sleep 0.1; done
cp form.outline before_open.outline
xdotool key ctrl+o
dialog 'Unsaved changes'
xdotool key Return
saves=$((saves + 1)) # the question's Save
dialog 'Open outline'
xdotool type --delay 20 other.outline
xdotool key Return
wait_for '^> open other.outline$' out.txt
wait_for '^opened other.outline$' out.txt
! cmp -s form.outline before_open.outline || fail "Save in the question saved nothing"
tr -d '\r' <form.outline | grep -A3 '^      CustomControl tx1$' | grep -q '=230 ' ||
    fail "the saved form.outline lost tx1"
# The title names the other outline (the search is asked again while windows come and go).
dialog 'designer - other.outline'
window=$(xdotool search --name '^designer - other.outline$' 2>/dev/null | head -n 1) || true

# 9. Quitting or closing with unsaved changes asks: Cancel keeps the designer, Save saves
# and ends it.
type_command 'place pushbutton pbZ in frmOrders' '^placed pushbutton pbZ '
# `quit` typed on the command line asks too.
type_line quit
dialog 'Unsaved changes'
xdotool key Escape
wait_for '^# quit: cancelled, the designer stays$' out.txt
kill -0 "$pid" 2>/dev/null || fail "Cancel in the question ended the designer"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key alt+F4
dialog 'Unsaved changes'
xdotool key Return
ended
[ "$status" -eq 0 ] || fail "designer ended with $status"
tr -d '\r' <other.outline | grep -q '^      PushButton pbZ$' || fail "Save on closing saved nothing"
echo "the surface selected, dragged, nudged, deleted, edited, renamed, opened and closed as the gestures asked"
