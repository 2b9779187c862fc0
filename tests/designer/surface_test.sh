#!/usr/bin/env bash
# The design surface driven as a person drives it: real X input (xdotool) on the display
# Wine draws designer.exe's main window on.  After each gesture Ctrl+S saves the outline
# and the saved file is checked; the log on standard output must show each gesture as the
# command it ran.
#
#   surface_test.sh WINE_LOADER DESIGNER_EXE OUTLINE COPYBOOK
set -euo pipefail

loader=$1 designer=$2 fixture=$3 copybook=$4
. "$(dirname "$0")/surface_driver.sh"
cd "$work"
cp "$fixture" form.outline
cp "$copybook" groups.cpy
cp "$(dirname "$copybook")/bad_indicator.cpy" refused.cpy

start_surface form.outline

save
cp form.outline before.outline
picture start.png
grep -q 'frmOrders' before.outline || fail "the first save holds no form"

# 1. Palette "Push Button", then a click on the form: place pb1 where the click was.
palette 2
click $((form_x + 150)) $((form_y + 150))
wait_for '^> place pushbutton pb1 in frmOrders at [0-9.]+,[0-9.]+$' out.txt
save
tr -d '\r' <form.outline | grep -q '^      PushButton pb1$' || fail "no pb1 in the saved outline"
# 150 pixels right of the form's frame: about 1.5" at 96 pixels an inch, less the frame.
left=$(tr -d '\r' <form.outline | awk '/PushButton pb1/ { on = 1; next } on && /=230 / { gsub(/[^0-9.]/, "", $2); print $2; exit }')
awk -v l="$left" 'BEGIN { exit !(l > 1.3 && l < 1.6) }' || fail "pb1's left is $left, not about 1.5\""

# 2. A second push button takes the next free name.
palette 2
click $((form_x + 150)) $((form_y + 250))
wait_for '^> place pushbutton pb2 in frmOrders at ' out.txt
save
tr -d '\r' <form.outline | grep -q '^      PushButton pb2$' || fail "no pb2 in the saved outline"

# The pictures see the placed buttons.
picture placed.png
! same_forms start.png placed.png || fail "the pictures of the form do not show pb1 and pb2"

# 3. A click on pb1 selects it and changes nothing.
cp form.outline placed.outline
click $((form_x + 155)) $((form_y + 155))
wait_for '^# selected pb1$' out.txt
save
cmp -s form.outline placed.outline || fail "selecting changed the outline"

# 4. Ctrl+Z twice: the outline as before both placements, byte for byte.
xdotool key ctrl+z
wait_for '^undone: place pushbutton pb2' out.txt
xdotool key ctrl+z
wait_for '^undone: place pushbutton pb1' out.txt
save
cmp -s form.outline before.outline || fail "after undoing both, the outline differs from the first save"
# ... and the form on the screen as at the start: no window of an undone item left behind.
picture undone.png
same_forms start.png undone.png || fail "after undoing both, the form shows what it did not at the start"
[ -z "${KORVAL_SURFACE_PICTURE:-}" ] || cp placed.png "$KORVAL_SURFACE_PICTURE"

# 5. A Program Service's context menu: "Data items from copybook...", the file dialog
# with the copybook's name typed, the preview with the second item ticked, OK: one
# `items` command, echoed, with that item's entry as the input.
palette 0
click $((form_x + 300)) $((form_y + 60))
wait_for '^> place program-service ps1 in frmOrders at ' out.txt
pick_copybook() { # file: the context menu, then the file typed into the file dialog
    local before
    before=$(count '^# selected ps1$')
    xdotool mousemove $((form_x + 305)) $((form_y + 65)) click 3
    # The right-click selects ps1 before its menu opens.
    for _ in $(seq 600); do
        [ "$(count '^# selected ps1$')" -gt "$before" ] && break
        sleep 0.1
    done
    [ "$(count '^# selected ps1$')" -gt "$before" ] || fail "the right-click did not select ps1"
    sleep 1
    xdotool key d
    dialog 'Data items of ps1 from copybook'
    xdotool type --delay 20 "$1"
    xdotool key Return
}
items_gesture() { # keys in the preview
    pick_copybook groups.cpy
    dialog 'Data items from groups.cpy'
    xdotool key "$@"
}
items_gesture Down space Return
wait_for '^> items ps1 from groups.cpy in FIRST-NAME$' out.txt
wait_for '^DSEnumItems\(ps1\) = 5: ' out.txt
save
tr -d '\r' <form.outline | grep -qF '@"DSITEMS" "5 CUST_ID OUT STR 8 FIRST_NAME IN STR 15 LAST_NAME OUT STR 20 BALANCE OUT NUM 11 STATUS_CODE OUT NUM 2' ||
    fail "ps1's DSITEMS are not the copybook's with FIRST-NAME as the input"
# Cancel in the preview runs nothing.
cp form.outline items.outline
items_gesture space Escape
# The save comes after whatever the cancelled gesture would have run.
save
[ "$(count '^> items ')" -eq 1 ] || fail "a cancelled preview ran a command"
cmp -s form.outline items.outline || fail "a cancelled preview changed the outline"
# A copybook the session refuses: its message, in a box and in the log, and nothing run.
pick_copybook refused.cpy
wait_for '^# items ps1 from refused.cpy: refused.cpy:[0-9]+: ' out.txt
dialog 'Data items from copybook'
xdotool key Return
save
[ "$(count '^> items ')" -eq 1 ] || fail "a refused copybook ran a command"
cmp -s form.outline items.outline || fail "a refused copybook changed the outline"

type_line quit
ended
[ "$status" -eq 0 ] || fail "designer ended with $status"
echo "the surface placed, selected, undid, read a copybook and saved as the gestures asked"
