#!/usr/bin/env bash
# Draws the design surface as a short session by mouse leaves it, for the README: on the
# empty order form a Transaction Service, a Program Service (its data items from the
# sample copybook), a push button and a field placed from the palette and wired by their
# right-click menus, the outline pane opened on the push button's generated code, the log
# showing the commands and what the module answered.
#
#   tools/surface_picture.sh BIN_FOLDER FILE.png
#
# Run by tools/screenshots inside `tools/run screenshots`' Wine session, on the private
# display; it drives the window by X input as the surface's tests do
# (tests/designer/surface_driver.sh).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin=${1:?the folder of designer.exe} picture=${2:?the picture to write}
case "$picture" in /*) ;; *) picture=$PWD/$picture ;; esac
loader=${WINELOADER:?run this through tools/run screenshots}
designer=$bin/designer.exe
. "$here/tests/designer/surface_driver.sh"
cd "$work"
cp "$here/designer/samples/orders_form.outline" form.outline
cp "$here/designer/samples/custinq.cpy" custinq.cpy

start_surface form.outline

place() { # palette index, x, y, the command it runs
    palette "$1"
    click $((form_x + $2)) $((form_y + $3))
    wait_for "^> place $4 in frmOrders at " out.txt
}
# Right-click, then the menu by keys: "Wire to", then the keys given.
wire_by_menu() { # x y (in the form pane), keys after "Wire to"
    local x=$1 y=$2
    shift 2
    wire_menu $((form_x + x)) $((form_y + y)) "$@"
}

place 1 40 40 'transaction-service tx1'
place 0 100 40 'program-service ps1'
type_command 'items ps1 from custinq.cpy in ca-request' '^DSEnumItems\(ps1\) = '
place 2 40 120 'pushbutton pb1'
place 3 200 125 'datafield df1'
# The push button to tx1's first command; the field past tx1 (greyed: it lists no data
# items) to ps1's first item.
wire_by_menu 45 125 Right Return
wait_for '^# selected pb1[A-Za-z]+_tx1$' out.txt
wire_by_menu 205 130 Down Right Return
wait_for '^# selected df1[A-Za-z_]+_ps1$' out.txt
button=$(sed -nE 's/^# selected (pb1[A-Za-z]+_tx1)\r?$/\1/p' out.txt | tail -n 1)

# The push button selected: the pane shows its node.  A click on the pane below its nodes
# gives it the keyboard and leaves the selection as it is; the keypad's * then opens the
# node with everything under it, so that its generated code shows.  (The pane: the right
# 320 pixels of the client area, down to the log's 120 and the command line's 24 pixels
# above the status bar.)
click $((form_x + 45)) $((form_y + 125))
wait_for "^# selected $button\$" out.txt
click $((pane_x - 170 + 1000 - 160)) $((pane_y + 450))
sleep 0.5
xdotool key KP_Multiply
sleep 1
picture surface.png
cp surface.png "$picture"

# Saved (in the scratch folder) first, so that quit has no unsaved changes to ask about;
# a designer still there after it ends with this script.
save
type_line quit
ended_within 10 || true
echo "the design surface drawn into $picture"
