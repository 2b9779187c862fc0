# What the design surface's tests share: designer.exe started with --surface under Wine
# on tools/run's private display, found on the screen, and driven by real X input
# (xdotool) as a person drives it.  Sourced by each surface test, by the gesture
# benchmark (tools/bench_surface.sh) and by the surface's picture for the README
# (tools/surface_picture.sh), after they have set `loader` and `designer`; it makes the
# scratch folder `$work` (removed at the end), and `start_surface FILE [OPTIONS]` starts
# the designer on FILE in the folder the caller stands in.
# The designer's standard output is out.txt, its errors err.txt, there.
command -v xdotool >/dev/null || { echo "xdotool is missing (tools/run installs it)"; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run it through tools/run"; exit 1; }
work=$(mktemp -d)
pid=
finish() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAILED: $*"
    echo "--- designer's output"; cat out.txt
    echo "--- designer's errors"; cat err.txt
    exit 1
}
# Waits until the file has a line matching the pattern (the emulated i686 build is slow).
# With a line number, only the lines after it count (what a command printed, not the same
# words printed by an earlier one).
wait_for() { # pattern file [seconds [after-line]]
    local limit=$((${3:-60} * 10)) from=$((${4:-0} + 1))
    for _ in $(seq "$limit"); do
        tail -n +"$from" "$2" 2>/dev/null | tr -d '\r' | grep -qE "$1" && return 0
        kill -0 "$pid" 2>/dev/null || fail "designer ended while waiting for '$1'"
        sleep 0.1
    done
    fail "no '$1' in $2"
}
# Wine writes a console program's lines with CR LF.
count() { tr -d '\r' <out.txt | grep -cE "$1" || true; }

# Ctrl+S on the file the surface opened, then the number of saves so far, once this
# one is done.
saves=0
save() {
    saves=$((saves + 1))
    xdotool key ctrl+s
    for _ in $(seq 600); do
        [ "$(count "^saved to $surface_file")" -ge "$saves" ] && return 0
        sleep 0.1
    done
    fail "Ctrl+S saved nothing"
}

# Ctrl+Z, then the saved outline must be the file given, byte for byte.
undo_to() { # pattern of the undone command, file
    local before
    before=$(count "^undone: $1")
    xdotool key ctrl+z
    for _ in $(seq 600); do [ "$(count "^undone: $1")" -gt "$before" ] && break; sleep 0.1; done
    [ "$(count "^undone: $1")" -gt "$before" ] || fail "Ctrl+Z did not undo '$1'"
    save
    cmp -s "$surface_file" "$2" || fail "Ctrl+Z after '$1' did not give back the outline before it"
}

# Starts the designer on the outline FILE (with the designer's OPTIONS after it) and waits
# until it lists its design windows: form_x, form_y are then where frmOrders is on the
# screen, window the main window, window_x, window_y where it is.
start_surface() { # file [options]
    surface_file=$1
    "$loader" "$designer" --surface "$@" >out.txt 2>err.txt &
    pid=$!
    # The surface lists where its design windows are once it shows them.
    wait_for '^> windows' out.txt 300
    wait_for '^  frmOrders .* at -?[0-9]+,-?[0-9]+ size' out.txt
    read -r form_x form_y < <(sed -nE '/^> windows/,$ s/^  frmOrders .* at (-?[0-9]+),(-?[0-9]+) size.*/\1 \2/p' out.txt)
    window=$(xdotool search --name "designer - $1" | head -n 1)
    [ -n "$window" ] || fail "no X window named 'designer - $1'"
    xdotool windowfocus --sync "$window" || true
    read -r window_x window_y < <(xdotool getwindowgeometry "$window" |
                                  sed -nE 's/^ *Position: (-?[0-9]+),(-?[0-9]+).*/\1 \2/p')
    # The layout the surface gives its panes: the form pane at 170 from the left of the
    # client area, with a 2-pixel edge; the form 8 pixels inside it; palette entries 28
    # pixels apart from 8 down, their buttons from 36 to 162 across.
    pane_x=$((form_x - 10)) pane_y=$((form_y - 10))
}

palette() { # entry index
    xdotool mousemove $((pane_x - 170 + 99)) $((pane_y + 8 + $1 * 28 + 12)) click 1
}
click() { # x y, screen
    xdotool mousemove "$1" "$2" click 1
}

# A line typed on the command line (Escape gives it the keyboard) and entered.
type_line() { # text
    xdotool key Escape
    xdotool type --delay 20 "$1"
    xdotool key Return
}
# A command typed on the command line; its output waited for.
type_command() { # command, pattern of its output
    local from
    from=$(wc -l <out.txt)
    type_line "$1"
    wait_for "$2" out.txt 60 "$from"
}
# Once the designer has ended, its exit status in `status`.
ended() {
    status=0
    wait "$pid" || status=$?
    pid=
}
# Whether the designer has ended within that many seconds; false while it is still there.
ended_within() { # seconds
    for _ in $(seq $(($1 * 10))); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    ! kill -0 "$pid" 2>/dev/null
}
# Right-click at a place on the screen, then its menu by keys: "Wire to", then KEYS.
wire_menu() { # x y (screen), keys after "Wire to"
    local x=$1 y=$2
    shift 2
    xdotool mousemove "$x" "$y" click 3
    sleep 1
    xdotool key w
    sleep 0.5
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.5
    done
}
picture() { # file
    type_command "screenshot designer $1" "^screenshot of the designer \([0-9]+x[0-9]+\) saved to $1"
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$1 is no PNG"
}
# The rows of a picture of the surface, for the python below: the designer writes 8-bit
# RGB rows, each with filter 0.
png_rows='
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
    return width, [raw[r * stride + 1:(r + 1) * stride] for r in range(height)]
'
# Whether two pictures of the surface show the same pixels in the form pane (the log and
# the status bar differ between them).
same_forms() { # picture picture
    python3 -c "$png_rows
$(cat <<'PY'
x, y, w, h = map(int, sys.argv[3:7])
crop = lambda picture: [row[3 * x:3 * (x + w)] for row in rows(picture)[1][y:y + h]]
sys.exit(0 if crop(sys.argv[1]) == crop(sys.argv[2]) else 1)
PY
)" "$1" "$2" $((pane_x - window_x)) $((pane_y - window_y)) 400 300
}
# The pixels of a picture of the surface in a rectangle given on the screen that are black
# (the marks are black squares), or no lighter than LIMIT in any channel (a title's text).
black_in() { # picture screen-x screen-y width height [limit]
    python3 -c "$png_rows
$(cat <<'PY'
width, picture = rows(sys.argv[1])
x, y, w, h, limit = map(int, sys.argv[2:7])
black = 0
for row in picture[max(y, 0):max(y + h, 0)]:
    black += sum(1 for c in range(max(x, 0), min(x + w, width)) if max(row[3 * c:3 * c + 3]) <= limit)
print(black)
PY
)" "$1" $(($2 - window_x)) $(($3 - window_y)) "$4" "$5" "${6:-0}"
}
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
