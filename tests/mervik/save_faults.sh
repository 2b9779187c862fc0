#!/usr/bin/env bash
# The atomic save against faults from outside the Wine process (a ctest test of
# both builds, so part of `tools/run test` and CI):
#
# 1. outline_writer.exe, saving a large outline again and again, is killed with
#    SIGKILL at random points over its saves, KILLS times: the file is always the
#    old outline or one of the two versions, whole, and so is its .bak.
# 2. A full disk: a tmpfs of 1 MiB; saving an outline larger than that fails with
#    the system's reason and leaves the old file whole and no temporary file
#    behind, and a save that fits still succeeds there.  Mounting needs root: CI
#    runs as root, and the 32-bit run's own namespace maps its user to root.
#    Where mounting is refused this part says it is skipped.
#
# usage: save_faults.sh WINE_LOADER WRITER_EXE [KILLS]
set -euo pipefail

loader=$1 writer=$2 kills=${3:-40}
items=40000
work=$(cd "$(dirname "$writer")" && pwd)/save_faults
say() { printf 'save_faults: %s\n' "$*"; }
fail() { say "FAILED: $*"; exit 1; }
winpath() { printf 'Z:%s' "${1//\//\\}"; } # an absolute path as Wine names it

umount "$work/disk" 2>/dev/null || true # left mounted by a run that was killed
rm -rf "$work"
mkdir -p "$work"
target=$work/large.outline
"$loader" "$writer" "$(winpath "$target")" "$items" expect </dev/null
for version in old a b; do [ -s "$target.$version" ] || fail "no $target.$version"; done

is_whole() { # file: it is the old outline or version a or b, byte for byte
    cmp -s "$1" "$target.old" || cmp -s "$1" "$target.a" || cmp -s "$1" "$target.b"
}

pid=
start_writer() { # starts the writer and waits for its first save to begin
    "$loader" "$writer" "$(winpath "$target")" "$items" >"$work/out" 2>&1 </dev/null &
    pid=$!
    for _ in $(seq 6000); do
        grep -q ready "$work/out" && return 0
        kill -0 "$pid" 2>/dev/null || fail "the writer ended: $(cat "$work/out")"
        sleep 0.02
    done
    fail "the writer did not start"
}
stop_writer() { kill -KILL "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; pid=; }
trap '[ -z "$pid" ] || stop_writer' EXIT

# --- 1. SIGKILL during saves ---------------------------------------------------
cp "$target.old" "$target"
# The time of a save, from four of them.
start_writer
t0=$EPOCHREALTIME
until [ "$(grep -c saved "$work/out")" -ge 4 ]; do
    kill -0 "$pid" 2>/dev/null || fail "the writer ended: $(cat "$work/out")"
    sleep 0.01
done
period_ms=$(awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN { printf "%d", (b - a) * 1000 / 4 + 1 }')
stop_writer
old=0 a=0 b=0 during=0
for kill in $(seq "$kills"); do
    start_writer
    # Anywhere over three saves.
    sleep "$(awk -v p="$period_ms" -v r="$RANDOM" 'BEGIN { printf "%.3f", p * 3 * r / 32768 / 1000 }')"
    stop_writer
    is_whole "$target" || fail "kill $kill: the file is neither the old outline nor a version ($(wc -c <"$target") bytes)"
    [ ! -e "$target.bak" ] || is_whole "$target.bak" || fail "kill $kill: the .bak is cut"
    if cmp -s "$target" "$target.old"; then old=$((old + 1))
    elif cmp -s "$target" "$target.a"; then a=$((a + 1))
    else b=$((b + 1)); fi
    [ ! -e "$target.saving" ] || during=$((during + 1))
done
say "$kills kills with SIGKILL (a save every $period_ms ms): the old outline $old, version a $a, version b $b times, $during kills during a save; nothing else"
[ $((a + b)) -gt 0 ] || fail "no kill came after a save: the kills missed the saves"

# --- 2. A full disk --------------------------------------------------------------
disk=$work/disk
mkdir -p "$disk"
if ! mount -t tmpfs -o size=1m korval_save_faults "$disk" 2>/dev/null; then
    say "full disk: skipped (mounting a tmpfs needs root)"
    exit 0
fi
trap '[ -z "$pid" ] || stop_writer; umount "$disk" 2>/dev/null || true' EXIT
full=$disk/full.outline
cp "$target.old" "$full"
status=0
out=$("$loader" "$writer" "$(winpath "$full")" "$items" once </dev/null) || status=$?
out=${out//$'\r'/}
[ "$status" -eq 1 ] || fail "full disk: the writer answered $status: $out"
case "$out" in
    "failed: error 112: cannot write $(winpath "$full").saving: "*) ;;
    *) fail "full disk: not the reason expected: $out" ;;
esac
cmp -s "$full" "$target.old" || fail "full disk: the old file was changed"
left=$(ls -A "$disk")
[ "$left" = full.outline ] || fail "full disk: the folder holds $(echo $left)"
# A save that fits goes through, the old file kept as .bak.
"$loader" "$writer" "$(winpath "$full")" 100 once </dev/null >/dev/null || fail "a small save failed"
cmp -s "$full.bak" "$target.old" || fail "full disk: the .bak is not the old file"
head -c 21 "$full" | grep -q '^Application Version_a' || fail "full disk: the small save is not in place"
say "full disk: refused with \"${out#failed: }\"; the old file whole, nothing left behind"
