#!/usr/bin/env bash
# The design surface's gestures timed on a large form, run by `tools/run bench-surface`
# inside the 32-bit run, on its private display.
#
#   tools/bench_surface.sh BUILD HOW LINES ROUNDS
#
# Writes a form of about LINES outline lines (tools/design_form.py) into
# BUILD/bench-surface, starts the i686 designer.exe on it with --surface --timings and
# drives it by real X input, as a person drives it (xdotool, through what the surface's
# tests use: tests/designer/surface_driver.sh), through ROUNDS rounds of gestures, each
# round leaving the form as it found it:
#
#   palette Push Button, a click on the form    place pushbutton pb1 ...; pb1 selected
#   a click on pb1                              pb1 selected
#   right-click pb1, Wire to, tx1, Commit       wire pb1 to tx1 command Commit; selected
#                                               under the name the module gives it
#   Ctrl+Z twice                                undo (the wiring), undo (the placing)
#   palette Data Field, a click on the form     place datafield df1 ...; df1 selected
#   right-click df1, Wire to, cics1, NAME       wire df1 to cics1 item NAME; selected
#   Ctrl+Z twice                                undo, undo
#   Ctrl+S                                      save form.outline
#
# A gesture's time is the sum of the `time:` lines the designer prints for it (a command,
# then the selection that follows it): from its last key or button (the pick in the menu
# for the wiring, not the right-click that opened it) to the surface painted again; the
# table also gives the median of the command's own line, up to the window painted after it.
# HOW names the build ("native" or the emulator).  Prints a markdown table of the
# medians, with the machine.  The form, the designer's output (out.txt) and its times
# (err.txt) stay in BUILD/bench-surface.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:?the build folder} how=${2:?how the i686 programs run} lines=${3:-10000}
rounds=${4:-20}
loader=${WINELOADER:-/usr/lib/wine/wine}
designer=$build/win32/bin/designer.exe
. "$here/tests/designer/surface_driver.sh"

folder=$build/bench-surface
mkdir -p "$folder"
cd "$folder"
rm -f form.outline.journal form.outline.journal.old figures.txt
read -r written windows < <(python3 "$here/tools/design_form.py" "$lines" form.outline)
echo "bench-surface: a form of $written lines, $windows design windows, $rounds rounds ..." >&2

start_surface form.outline --timings

# The time lines the designer has printed so far.
timed() { tr -d '\r' <err.txt | grep -c '^time: ' || true; }
# Waits for a time line matching the pattern after the first MARK ones, then records the
# sum of the times from the one after MARK through it as a run of GESTURE, with the time of
# its command's line (the first) when it ran one.
record() { # gesture mark pattern
    local sum
    for _ in $(seq 1200); do
        sum=$(tr -d '\r' <err.txt | grep '^time: ' | tail -n +$(($2 + 1)) |
              awk -v pattern="$3" '
                  NR == 1 { command = $3 == "#" ? "-" : $2 }
                  { total += $2 }
                  $0 ~ pattern { printf "%.3f\t%s\n", total, command; exit }')
        if [ -n "$sum" ]; then
            printf '%s\t%s\n' "$1" "$sum" >>figures.txt
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || fail "designer ended while waiting for '$3'"
        sleep 0.05
    done
    fail "no time line '$3' in err.txt"
}

# Where the gestures go on the form (pixels from its frame's corner, below its caption):
# the band above the generated rows is free but for tx1 and cics1 at its left.
button_x=150 field_x=300 top=40

place() { # gesture, palette index, x, name it gets
    local mark
    mark=$(timed)
    palette "$2"
    click $((form_x + $3)) $((form_y + top))
    record "$1" "$mark" "^time: [0-9.]+ # selected $4\$"
}
# Right-click, then the menu by keys ("Wire to", sources, entries), as a person picks it.
wire() { # gesture, x, pattern of the name it gets, keys after "Wire to"
    local gesture=$1 x=$2 wired=$3 mark
    shift 3
    mark=$(timed)
    xdotool mousemove $((form_x + x + 5)) $((form_y + top + 5)) click 3
    record right-click "$mark" '^time: [0-9.]+ # selected '
    sleep 1
    mark=$(timed)
    xdotool key w
    for key in "$@"; do
        sleep 0.3
        xdotool key "$key"
    done
    record "$gesture" "$mark" "^time: [0-9.]+ # selected $wired\$"
}
key() { # gesture, key, pattern of its time line
    local mark
    mark=$(timed)
    xdotool key "$2"
    record "$1" "$mark" "$3"
}

for round in $(seq "$rounds"); do
    place place 2 "$button_x" pb1
    # Far enough from the placing click that the two are no double-click.
    mark=$(timed)
    click $((form_x + button_x + 30)) $((form_y + top + 8))
    record select "$mark" '^time: [0-9.]+ # selected pb1$'
    wire 'wire a push button' "$button_x" 'pb[0-9]+Commit_tx1' Right Return
    key undo ctrl+z '^time: [0-9.]+ undo$'
    key undo ctrl+z '^time: [0-9.]+ undo$'
    place place 3 "$field_x" df1
    wire 'wire a field' "$field_x" 'df[0-9]+NAME_cics1' Down Right Down Return
    key undo ctrl+z '^time: [0-9.]+ undo$'
    key undo ctrl+z '^time: [0-9.]+ undo$'
    key save ctrl+s '^time: [0-9.]+ save form.outline$'
    echo "bench-surface: round $round done" >&2
done

# The last gesture saved: quit has nothing to ask.
type_line quit
ended_within 30 || fail "the designer did not end after quit"
ended
[ "$status" -eq 0 ] || fail "designer ended with $status: a gesture's command failed"

python3 - "$here/tools" "$how" "$written" "$windows" figures.txt <<'PY'
import os, statistics, sys, time
sys.path.insert(0, sys.argv[1])
from bench_designer import figure, machine  # noqa: E402

how, written, windows, path = sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
rows, commands = {}, {}
for line in open(path):
    gesture, ms, command = line.rstrip("\n").split("\t")
    rows.setdefault(gesture, []).append(float(ms))
    if command != "-":
        commands.setdefault(gesture, []).append(float(command))
order = [
    ("place", "palette entry, then a click on the form: place, the new item selected"),
    ("select", "a click on an item: selected"),
    ("wire a push button", "right-click, Wire to, a source's command: wire, selected"),
    ("wire a field", "right-click, Wire to, a source's data item: wire, selected"),
    ("undo", "Ctrl+Z: undo"),
    ("save", "Ctrl+S: save"),
    ("right-click", "right-click a push button or field: selected (before its menu shows)"),
]
build = "i686, native" if how == "native" else f"i686, emulated ({how})"
print(f"Machine: {machine()}; build: {build}; "
      f"{time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())}; load {os.getloadavg()[0]:.1f}; "
      f"a form of {written:,} outline lines, {windows + 1:,} design windows.")
print()
print("| gesture | runs | median | of it, the command to the window painted | fastest | slowest |")
print("|---|---|---|---|---|---|")
for gesture, label in order:
    values = rows.get(gesture)
    if values:
        command = commands.get(gesture)
        print(f"| {label} | {len(values)} | {figure(statistics.median(values))} | "
              f"{figure(statistics.median(command)) if command else '-'} | "
              f"{figure(min(values))} | {figure(max(values))} |")
PY
