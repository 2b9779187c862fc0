#!/usr/bin/env bash
# The design surface driven as a person drives it: real X input (xdotool) on the display
# Wine draws designer.exe's main window on.  After each gesture Ctrl+S saves the outline
# and the saved file is checked; the log on standard output must show each gesture as the
# command it ran.
#
#   surface_test.sh WINE_LOADER DESIGNER_EXE OUTLINE COPYBOOK
set -euo pipefail

loader=$1 designer=$2 fixture=$3 copybook=$4
command -v xdotool >/dev/null || { echo "xdotool is missing (tools/run installs it)"; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run it through tools/run"; exit 1; }

work=$(mktemp -d)
pid=
finish() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
cd "$work"
cp "$fixture" form.outline
cp "$copybook" groups.cpy
cp "$(dirname "$copybook")/bad_indicator.cpy" refused.cpy

fail() {
    echo "FAILED: $*"
    echo "--- designer's output"; cat out.txt
    echo "--- designer's errors"; cat err.txt
    exit 1
}
# Waits until the file has a line matching the pattern (the emulated i686 build is slow).
wait_for() { # pattern file [seconds]
    local limit=$((${3:-60} * 10))
    for _ in $(seq "$limit"); do
        tr -d '\r' <"$2" 2>/dev/null | grep -qE "$1" && return 0
        kill -0 "$pid" 2>/dev/null || fail "designer ended while waiting for '$1'"
        sleep 0.1
    done
    fail "no '$1' in $2"
}
# Wine writes a console program's lines with CR LF.
count() { tr -d '\r' <out.txt | grep -cE "$1" || true; }

# Ctrl+S, then the number of saves so far, once this one is done.
saves=0
save() {
    saves=$((saves + 1))
    xdotool key ctrl+s
    for _ in $(seq 600); do
        [ "$(count '^saved to form.outline')" -ge "$saves" ] && return 0
        sleep 0.1
    done
    fail "Ctrl+S saved nothing"
}

"$loader" "$designer" --surface form.outline >out.txt 2>err.txt &
pid=$!
# The surface lists where its design windows are once it shows them.
wait_for '^> windows' out.txt 300
wait_for '^  frmOrders .* at -?[0-9]+,-?[0-9]+ size' out.txt
read -r form_x form_y < <(sed -nE '/^> windows/,$ s/^  frmOrders .* at (-?[0-9]+),(-?[0-9]+) size.*/\1 \2/p' out.txt)
window=$(xdotool search --name 'designer - form.outline' | head -n 1)
[ -n "$window" ] || fail "no X window named 'designer - form.outline'"
xdotool windowfocus --sync "$window" || true

# The layout the surface gives its panes: the form pane at 170 from the left of the
# client area, with a 2-pixel edge; the form 8 pixels inside it; palette entries 28
# pixels apart from 8 down, their buttons from 36 to 162 across.
pane_x=$((form_x - 10)) pane_y=$((form_y - 10))
palette() { # entry index
    xdotool mousemove $((pane_x - 170 + 99)) $((pane_y + 8 + $1 * 28 + 12)) click 1
}
click() { # x y, screen
    xdotool mousemove "$1" "$2" click 1
}

# A command typed on the command line (Escape gives it the keyboard); its output waited for.
type_command() { # command, pattern of its output
    xdotool key Escape
    xdotool type --delay 20 "$1"
    xdotool key Return
    wait_for "$2" out.txt
}
picture() { # file
    type_command "screenshot designer $1" "^screenshot of the designer \([0-9]+x[0-9]+\) saved to $1"
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$1 is no PNG"
}
# Whether two pictures of the surface show the same pixels in the form pane (the log and
# the status bar differ between them).  The designer writes 8-bit RGB rows, each with
# filter 0.
same_forms() { # picture picture
    python3 - "$1" "$2" $((pane_x - window_x)) $((pane_y - window_y)) 400 300 <<'PY'
import struct, sys, zlib
def rows(path):
    data, at, packed = open(path, "rb").read(), 8, b""
    while at < len(data):
        size, = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + size]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            packed += body
        at += 12 + size
    raw, stride = zlib.decompress(packed), 1 + 3 * width
    return [raw[r * stride + 1:(r + 1) * stride] for r in range(height)]
x, y, w, h = map(int, sys.argv[3:7])
crop = lambda picture: [row[3 * x:3 * (x + w)] for row in rows(picture)[y:y + h]]
sys.exit(0 if crop(sys.argv[1]) == crop(sys.argv[2]) else 1)
PY
}
read -r window_x window_y < <(xdotool getwindowgeometry "$window" |
                              sed -nE 's/^ *Position: (-?[0-9]+),(-?[0-9]+).*/\1 \2/p')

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
dialog() { # title: waits for the window and gives it the keyboard
    # A search fails outright when a window it looks at goes away meanwhile (the file
    # dialog closing): it is asked again.
    local id=
    for _ in $(seq 600); do
        id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -z "$id" ] || break
        kill -0 "$pid" 2>/dev/null || fail "designer ended while waiting for '$1'"
        sleep 0.2
    done
    [ -n "$id" ] || fail "no window named '$1'"
    timeout 10 xdotool windowfocus --sync "$id" 2>/dev/null || true
    sleep 1
}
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

xdotool key Escape
xdotool type --delay 20 'quit'
xdotool key Return
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "designer ended with $status"
echo "the surface placed, selected, undid, read a copybook and saved as the gestures asked"
