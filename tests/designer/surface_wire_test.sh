#!/usr/bin/env bash
# Wiring on the design surface by mouse, its log and the session saved as a script: real
# X input (xdotool) on the display Wine draws designer.exe on.  Components and controls
# placed by palette, a push button and a field wired by their right-click menus, the log
# saved from the File menu showing what the module listed, an undo, then the session saved
# as a script that the command session replays to the same outline, byte for byte.
#
#   surface_wire_test.sh WINE_LOADER DESIGNER_EXE OUTLINE COPYBOOK
set -euo pipefail

loader=$1 designer=$2 fixture=$3 copybook=$4
. "$(dirname "$0")/surface_driver.sh"
cd "$work"
cp "$fixture" form.outline
cp "$fixture" original.outline
cp "$copybook" groups.cpy

# With --timings, as tools/run bench-surface starts it.
start_surface form.outline --timings

# The components and the controls, each by palette and a click on the form.
place() { # palette index, x, y, the command it runs
    palette "$1"
    click $((form_x + $2)) $((form_y + $3))
    wait_for "^> place $4 in frmOrders at " out.txt
}
place 1 60 40 'transaction-service tx1'
place 0 120 40 'program-service ps1'
type_command 'items ps1 from groups.cpy' '^DSEnumItems\(ps1\) = 5: '
place 2 150 150 'pushbutton pb1'
place 3 150 230 'datafield df1'
save
cp form.outline placed.outline
picture placed.png

# Right-click, then the menu by keys: "Wire to", the source's submenu, its first entry.
wire_by_menu() { # x y (in the form pane), keys after "Wire to"
    local x=$1 y=$2
    shift 2
    wire_menu $((form_x + x)) $((form_y + y)) "$@"
}
# The push button: tx1 comes first, its first command.
wire_by_menu 155 155 Right Return
wait_for '^> wire pb1 to tx1 command [A-Za-z]+$' out.txt
wait_for '^DSFormatCommander\(pb1\) = 1$' out.txt
command=$(sed -nE 's/^> wire pb1 to tx1 command ([A-Za-z]+)\r?$/\1/p' out.txt)
wait_for "^# selected pb1${command}_tx1\$" out.txt
# Each step of the gesture timed on standard error: the command, then the selection.
wait_for "^time: [0-9.]+ # selected pb1${command}_tx1\$" err.txt
tr -d '\r' <err.txt | grep -A1 -E "^time: [0-9.]+ wire pb1 to tx1 command ${command}\$" |
    grep -qE "^time: [0-9.]+ # selected pb1${command}_tx1\$" ||
    fail "the wiring's steps are not timed, the command and then the selection"
save
saved=$(tr -d '\r' <form.outline)
grep -q "^      PushButton pb1${command}_tx1\$" <<<"$saved" || fail "pb1 is not renamed for its wiring"
grep -qF "@\"COMMAND\" \"${command}\\0\"" <<<"$saved" || fail "pb1 keeps no command"
grep -qF 'Call DovSendClassMessage' <<<"$saved" || fail "pb1 has no generated code"
cp form.outline button.outline
# The selection follows the wired button under its new name, in the status bar and the pane.
picture wired.png

# The field: tx1 offers no data items (greyed), ps1 its copybook's, CUST_ID first.
wire_by_menu 155 235 Down Right Return
wait_for '^> wire df1 to ps1 item CUST_ID$' out.txt
wait_for '^DSFormatVisualizer\(df1\) = 1$' out.txt
save
grep -q '^      DataField df1CUST_ID_ps1$' < <(tr -d '\r' <form.outline) ||
    fail "df1 is not wired to ps1's CUST_ID"
grep -qF '@"ITEM" "CUST_ID\0"' < <(tr -d '\r' <form.outline) || fail "df1 keeps no data item"

# Ctrl+Z: the outline as before the field's wiring, byte for byte.
xdotool key ctrl+z
wait_for '^undone: wire df1 to ps1 item CUST_ID' out.txt
save
cmp -s form.outline button.outline || fail "undoing the field's wiring did not give back the outline before it"

# The log, saved from the File menu, shows what the module listed and what the wiring did.
menu_file() { # key of the entry, file typed into the dialog
    xdotool key alt+f
    sleep 0.5
    xdotool key "$1"
    dialog "$2"
    xdotool type --delay 20 "$3"
    xdotool key Return
}
menu_file l 'Save log as' surface.log
wait_for '^# log saved to surface.log$' out.txt
for line in "> wire pb1 to tx1 command $command" "DSEnumCommands(tx1) = " \
            'DSEnumItems(ps1) = 5: CUST_ID' 'DSFormatVisualizer(df1) = 1' 'undone: wire df1'; do
    grep -qF "$line" surface.log || fail "the log has no '$line'"
done
# A failure shows in the log with its reason, and the outline is as it was.
type_command 'wire nothing to tx1 command X' '^> wire nothing to tx1'
sleep 1
menu_file l 'Save log as' failed.log
wait_for '^# log saved to failed.log$' out.txt
grep -qF 'designer: wire nothing to tx1 command X: ' failed.log || fail "the log shows no failure"

# The session as a script; the command session replays it onto the outline as opened.
menu_file s 'Save session as script' session.script
wait_for '^script of [0-9]+ commands saved to session.script$' out.txt
save
{ cat session.script; echo 'save replayed.outline'; } >replay.script
"$loader" "$designer" original.outline --script replay.script >replay.txt 2>&1 ||
    { cat replay.txt; fail "the saved script does not replay"; }
cmp -s replayed.outline form.outline || fail "the replayed script gives another outline"
grep -q '^undo' session.script || fail "the script does not replay the undo"

type_line quit
ended
[ "$status" -eq 1 ] || fail "designer ended with $status, not 1 after the failed command"
[ -z "${KORVAL_SURFACE_PICTURE:-}" ] || cp wired.png "$KORVAL_SURFACE_PICTURE"
echo "the surface wired by menu, logged the module's lists, undid and saved a script that replays"
