#!/usr/bin/env bash
# The whole design sequence by mouse, as a person makes it on the design surface with real
# X input: a Transaction Service and a Program Service placed by palette and click, both
# edited in the module's dialogs by keys, the program's data items from a copybook by its
# context menu, a push button and a field placed and wired by "Wire to", the transaction
# renamed with F2.  After each gesture: the saved outline (Ctrl+S) holds what the gesture
# did, the outline pane has selected what the surface has, Ctrl+Z gives back the outline
# before the gesture byte for byte, and the gesture made once more gives the same outline
# again.  Then the session saved as a script from the File menu, replayed by `--script` on
# the outline as it was at the start, gives the surface's last save byte for byte.
#
#   surface_sequence_test.sh WINE_LOADER DESIGNER_EXE OUTLINE COPYBOOK
set -euo pipefail

loader=$1 designer=$2 fixture=$3 copybook=$4
. "$(dirname "$0")/surface_driver.sh"
# This test is the person at the display: its keys answer the module's dialogs.
export KORVAL_PRIVATE_DISPLAY=
cd "$work"
cp "$fixture" form.outline
cp "$fixture" original.outline
cp "$copybook" groups.cpy

start_surface form.outline

# The output from the start of the gesture being made on: a gesture made a second time
# echoes what it echoed the first time.
from=0
begin() { from=$(wc -l <out.txt); }
wait_new() { # pattern
    for _ in $(seq 600); do
        tail -n +$((from + 1)) out.txt | tr -d '\r' | grep -qE "$1" && return 0
        kill -0 "$pid" 2>/dev/null || fail "designer ended while waiting for '$1'"
        sleep 0.1
    done
    fail "no '$1' in the designer's output since the gesture began"
}
saved_has() { # fixed text, what is wrong without it
    tr -d '\r' <form.outline | grep -qF -- "$1" || fail "$2"
}

# The surface's selection (the last `# selected`) and what the outline pane has selected,
# as the pane itself says (the last `# pane:`), are the same item, the one expected.
agree() { # the name selected, or nothing
    local selected pane
    selected=$(tr -d '\r' <out.txt | sed -nE 's/^# selected (.*)$/\1/p' | tail -n 1)
    pane=$(tr -d '\r' <out.txt | sed -nE 's/^# pane: (.*)$/\1/p' | tail -n 1)
    [ "${selected:-nothing}" = "$1" ] || fail "the surface has '${selected:-nothing}' selected, not '$1'"
    [ "${pane:-nothing}" = "$1" ] || fail "the outline pane has '${pane:-nothing}' selected, the surface '$1'"
}

# A gesture: made, saved, checked, undone (the outline before it, byte for byte), made
# again (the outline it gave, byte for byte).  Each gesture is a function that makes it
# and waits for its command; check_NAME checks the outline it saved.
gesture() { # function, pattern of its command as undone, the name selected after it and
              # after its undo
    local make=$1 undone=$2 selects=$3 undone_selects=$4
    cp form.outline before.outline
    begin
    "$make"
    save
    agree "$selects"
    "check_$make"
    cp form.outline after.outline
    undo_to "$undone" before.outline
    agree "$undone_selects"
    begin
    "$make"
    save
    cmp -s form.outline after.outline || fail "$make made again after its undo gives another outline"
    agree "$selects"
}

# A design window's line of `windows`, typed on the command line (NAME CLASS "TEXT" at X,Y
# size WxH): where it is on the screen now and its own text, in x y w h and title.
listed() { # name
    local line="^ +$1 +[A-Za-z]+ +\"(.*)\" at (-?[0-9]+),(-?[0-9]+) size ([0-9]+)x([0-9]+)\$"
    begin
    xdotool key Escape
    xdotool type --delay 20 windows
    xdotool key Return
    wait_new "$line"
    local found
    found=$(tail -n +$((from + 1)) out.txt | tr -d '\r' | grep -E "$line" | tail -n 1)
    title=$(sed -E "s/$line/\1/" <<<"$found")
    read -r x y w h < <(sed -E "s/$line/\2 \3 \4 \5/" <<<"$found")
}

tx_x=$((form_x + 60)) tx_y=$((form_y + 40))
ps_x=$((form_x + 120)) ps_y=$((form_y + 40))
pb_x=$((form_x + 150)) pb_y=$((form_y + 150))
df_x=$((form_x + 150)) df_y=$((form_y + 230))

save
cmp -s form.outline original.outline || fail "the first save changed the outline"
agree nothing

# 1. A Transaction Service by palette and click.
place_tx() {
    palette 1
    click "$tx_x" "$tx_y"
    wait_new '^placed transaction-service tx1 in frmOrders at '
}
check_place_tx() {
    saved_has '      CustomControl tx1' "no tx1 in the saved outline"
    saved_has '@"TRANSACTION" "YES\0"' "tx1 is no Transaction Service"
}
gesture place_tx 'place transaction-service tx1' tx1 nothing

# 2. Its dialog by a double-click: "Asynchronous Service?" ticked (the first control,
# space), "Automatic Transaction Start?" (Tab, space), Enter for OK.
edit_tx() {
    xdotool mousemove $((tx_x + 5)) $((tx_y + 5)) click --repeat 2 --delay 80 1
    wait_new '^> properties tx1$'
    dialog 'CICS Transaction Service Properties'
    xdotool key space Tab space Return
    wait_new '^answered at the display: check 1004; check 1000; ok$'
    wait_new '^NWinPropEditorItem\(tx1\) = 1'
}
check_edit_tx() {
    saved_has '@"ASYNC" "YES\0"' "the dialog stored no ASYNC YES"
    saved_has '@"AUTOSTART" "YES\0"' "the dialog stored no AUTOSTART YES"
}
gesture edit_tx 'properties tx1' tx1 tx1

# 3. A Program Service by palette and click.
place_ps() {
    palette 0
    click "$ps_x" "$ps_y"
    wait_new '^placed program-service ps1 in frmOrders at '
}
check_place_ps() {
    saved_has '      CustomControl ps1' "no ps1 in the saved outline"
    saved_has '@"TRANSACTION" "NO\0"' "ps1 is no Program Service"
}
gesture place_ps 'place program-service ps1' ps1 nothing

# The marks go round the selection: ps1 now, tx1 after a click on it (which changes
# nothing); each picture shows black squares round the one selected, not round the other.
picture ps1_marked.png
begin
click $((tx_x + 5)) $((tx_y + 5))
wait_new '^# selected tx1$'
save
cmp -s form.outline after.outline || fail "selecting tx1 changed the outline"
agree tx1
picture tx1_marked.png
# Round each, 8 pixels out: the marks lie just outside the selected window.
listed tx1
tx_ring="$((x - 8)) $((y - 8)) $((w + 16)) $((h + 16))"
listed ps1
ps_ring="$((x - 8)) $((y - 8)) $((w + 16)) $((h + 16))"
[ "$(black_in tx1_marked.png $tx_ring)" -ge $(($(black_in ps1_marked.png $tx_ring) + 100)) ] ||
    fail "the picture shows no marks round tx1 once it is selected"
[ "$(black_in ps1_marked.png $ps_ring)" -ge $(($(black_in tx1_marked.png $ps_ring) + 100)) ] ||
    fail "the picture shows no marks round ps1 while it is selected"

# 4. ps1's dialog by a double-click: the program's name, its system and transaction id
# typed (the tab order runs Program Name, OK, Cancel, System Name, Transaction ID, Enable
# Login Dialog?, Join Transaction), tx1 picked from the join list (Down), Enter for OK.
edit_ps() {
    xdotool mousemove $((ps_x + 5)) $((ps_y + 5)) click --repeat 2 --delay 80 1
    wait_new '^> properties ps1$'
    dialog 'CICS Program Service Properties'
    xdotool type --delay 30 CUSTINQ
    xdotool key Tab Tab Tab
    xdotool type --delay 30 CICSA
    xdotool key Tab
    xdotool type --delay 30 CINQ
    xdotool key Tab Tab Down
    sleep 0.5
    xdotool key Return
    wait_new '^answered at the display: set 1001 "CUSTINQ"; set 1002 "CICSA"; set 1003 "CINQ"; uncheck 1000; set 1007 "tx1"; uncheck 1004; ok$'
    wait_new '^NWinPropEditorItem\(ps1\) = 1'
}
check_edit_ps() {
    saved_has '@"PROGRAM" "CUSTINQ\0"' "the dialog stored no program name"
    saved_has '@"SYSTEM" "CICSA\0"' "the dialog stored no system name"
    saved_has '@"TRANID" "CINQ\0"' "the dialog stored no transaction id"
    saved_has '@"JOINTRAN" "tx1\0"' "the dialog did not join ps1 to tx1"
}
gesture edit_ps 'properties ps1' ps1 ps1

# 5. ps1's data items from a copybook: its context menu, the file dialog, the preview with
# the second item (FIRST-NAME) ticked as the input, OK.
items_ps() {
    xdotool mousemove $((ps_x + 5)) $((ps_y + 5)) click 3
    wait_new '^# selected ps1$'
    sleep 1
    xdotool key d
    dialog 'Data items of ps1 from copybook'
    xdotool type --delay 20 groups.cpy
    xdotool key Return
    dialog 'Data items from groups.cpy'
    xdotool key Down space Return
    wait_new '^> items ps1 from groups.cpy in FIRST-NAME$'
    wait_new '^DSEnumItems\(ps1\) = 5: CUST_ID, FIRST_NAME'
}
check_items_ps() {
    saved_has '@"DSITEMS" "5 CUST_ID OUT STR 8 FIRST_NAME IN STR 15 LAST_NAME OUT STR 20 BALANCE OUT NUM 11 STATUS_CODE OUT NUM 2\0"' \
        "ps1's DSITEMS are not the copybook's with FIRST-NAME as the input"
}
gesture items_ps 'items ps1 from groups.cpy' ps1 ps1

# 6. and 7. A push button and a field, by palette and click.
place_pb() {
    palette 2
    click "$pb_x" "$pb_y"
    wait_new '^placed pushbutton pb1 in frmOrders at '
}
check_place_pb() { saved_has '      PushButton pb1' "no pb1 in the saved outline"; }
gesture place_pb 'place pushbutton pb1' pb1 nothing
place_df() {
    palette 3
    click "$df_x" "$df_y"
    wait_new '^placed datafield df1 in frmOrders at '
}
check_place_df() { saved_has '      DataField df1' "no df1 in the saved outline"; }
gesture place_df 'place datafield df1' df1 nothing
picture unwired.png

# 8. pb1 wired by its right-click menu: "Wire to", tx1's submenu, its first command.
wire_pb() {
    wire_menu $((pb_x + 5)) $((pb_y + 5)) Right Return
    wait_new '^> wire pb1 to tx1 command Commit$'
    wait_new '^# selected pb1Commit_tx1$'
}
check_wire_pb() {
    saved_has '      PushButton pb1Commit_tx1' "pb1 is not renamed for its wiring"
    saved_has '@"SOURCE" "tx1\0"' "pb1 keeps no source"
    saved_has 'Set m_hWndSource = tx1' "pb1 has no generated code"
}
gesture wire_pb 'wire pb1 to tx1 command Commit' pb1Commit_tx1 nothing
# The button on the screen carries the command and its source as its title: more of its
# face is text than when it said "pb1".
picture wired.png
listed pb1Commit_tx1
[ "$title" = "Commit tx1" ] || fail "the wired button's title is '$title'"
face="$((x + 3)) $((y + 3)) $((w - 6)) $((h - 6))"
[ "$(black_in wired.png $face 96)" -ge $(($(black_in unwired.png $face 96) + 40)) ] ||
    fail "the picture does not show the wired button's longer title"

# 9. df1 wired the same way: tx1 lists no data items (its entry greyed), ps1 first CUST_ID.
wire_df() {
    wire_menu $((df_x + 5)) $((df_y + 5)) Down Right Return
    wait_new '^> wire df1 to ps1 item CUST_ID$'
    wait_new '^# selected df1CUST_ID_ps1$'
}
check_wire_df() {
    saved_has '      DataField df1CUST_ID_ps1' "df1 is not renamed for its wiring"
    saved_has '@"ITEM" "CUST_ID\0"' "df1 keeps no data item"
}
gesture wire_df 'wire df1 to ps1 item CUST_ID' df1CUST_ID_ps1 nothing

# 10. tx1 renamed: a click selects it, F2, the new name typed, the preview, OK.  The name
# goes into ps1's join, the wired button's name, source and title, and the generated code.
rename_tx() {
    click $((tx_x + 5)) $((tx_y + 5))
    wait_new '^# selected tx1$'
    xdotool key F2
    dialog 'Rename tx1'
    xdotool type --delay 20 txOrders
    xdotool key Return
    wait_new '^# rename tx1 to txOrders would change:$'
    wait_new '^#  .*\^ tx1 sits inside the longer name pb1Commit_tx1$'
    wait_new '^renamed tx1 to txOrders$'
}
check_rename_tx() {
    saved_has '      CustomControl txOrders' "tx1 is not renamed"
    saved_has '@"JOINTRAN" "txOrders\0"' "ps1's join does not follow the rename"
    saved_has '      PushButton pb1Commit_txOrders' "the wired button's name does not follow the rename"
    saved_has 'Set m_hWndSource = txOrders' "the generated code does not follow the rename"
    ! tr -d '\r' <form.outline | grep -qw tx1 || fail "the outline still names tx1"
}
gesture rename_tx 'rename tx1 txOrders' txOrders nothing
listed pb1Commit_txOrders
[ "$title" = "Commit txOrders" ] || fail "the renamed button's title is '$title'"

# The session as a script, from the File menu; replayed by the command session on the
# outline as it was at the start, it gives the surface's last save byte for byte.
xdotool key alt+f
sleep 0.5
xdotool key s
dialog 'Save session as script'
xdotool type --delay 20 session.script
xdotool key Return
wait_for '^script of [0-9]+ commands saved to session.script$' out.txt
save
[ "$(grep -c '^undo' session.script)" -eq 10 ] || fail "the script does not hold the ten undos"
{ cat session.script; echo 'save replayed.outline'; } >replay.script
"$loader" "$designer" original.outline --script replay.script >replay.txt 2>&1 ||
    { cat replay.txt; fail "the saved script does not replay"; }
cmp -s replayed.outline form.outline || fail "the replayed script gives another outline than the surface's"

type_line quit
ended
[ "$status" -eq 0 ] || fail "designer ended with $status"
echo "the whole design sequence by mouse saved, undid and made again each step, and its script replays to the same outline"
