#!/usr/bin/env python3
"""The designer's step benchmark, run by `tools/run bench-designer` inside the 32-bit run.

    tools/bench_designer.py BUILD HOW REPEATS SIZE[:REPEATS]...

For each size it writes a form of about SIZE outline lines (tools/design_form.py) and a
script of the design steps into BUILD/bench-designer, runs the i686 designer.exe on them
once with --timings, and times beside it, under the same Wine, the kit's own rename on the
same form (rename_benchmark.exe) and the creation of as many plain child windows as the
form's design window has (child_window_benchmark.exe).  Prints a markdown table of the
medians, with the machine, the build (HOW: "native" or the emulator) and the date.

KORVAL_BENCH_HISTORY=N adds a second designer run per size: N small changing commands
(a push button renamed back and forth), none undone, and the designer's resident memory
after `open` and after the last of them: what the session's undo history costs.
"""
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import design_form  # noqa: E402

# The steps as the table shows them, in its order.
STEPS = [
    ("open", "open (design windows of the form, once)"),
    ("children", "plain child windows, as many (window system alone)"),
    ("controls", "BUTTON and EDIT child windows, as many"),
    ("place", "place (a push button or a field)"),
    ("wire button", "wire a button (Commit)"),
    ("wire field", "wire a field (NAME)"),
    ("properties", "properties, dialog played (check, ok)"),
    ("rename", "rename cics1 (designer)"),
    ("kit rename", "rename cics1 (kit's RenameSymbol, same form)"),
    ("undo", "undo"),
    ("diff", "diff"),
    ("save", "save"),
]


def script(repeats):
    """The steps, each change undone after it so that the form keeps its size."""
    lines = ["open frmOrders"]
    for _ in range(repeats):
        lines += [
            "place pushbutton pbBench in frmOrders at 0.1,0.3",
            "wire pbBench to tx1 command Commit",
            "diff",
            "undo",
            "undo",
            "place datafield dfBench in frmOrders at 1.5,0.3",
            "wire dfBench to cics1 item NAME",
            "undo",
            "undo",
            "properties tx1",
            "  check 1004",
            "  ok",
            "undo",
            "rename cics1 cicsRenamed",
            "undo",
            "save bench.saved.outline",
        ]
    return "\n".join(lines) + "\n"


def history_script(commands):
    """Small changes, none undone: the undo history grows by what they changed."""
    lines = ["open frmOrders"]
    for k in range(commands):
        lines.append("rename pb1Commit_tx1 pbHistory" if k % 2 == 0
                     else "rename pbHistory pb1Commit_tx1")
    return "\n".join(lines) + "\n"


def resident_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def history(folder, bin_dir, form, size, commands):
    """The designer's resident memory (KiB) after open and after the last change."""
    steps = f"history_{size}.script"
    with open(os.path.join(folder, steps), "w", newline="\n") as f:
        f.write(history_script(commands))
    loader = os.environ.get("WINELOADER", "/usr/lib/wine/wine")
    print(f"bench-designer: {size} lines, {commands} changes kept for undo ...", file=sys.stderr,
          flush=True)
    with open(os.path.join(folder, f"history_{size}.out"), "w") as out:
        run = subprocess.Popen([loader, os.path.join(bin_dir, "designer.exe"), "--timings", form,
                                "--script", steps], cwd=folder, stdout=out,
                               stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, text=True)
        opened = last = None
        done = 0
        for line in run.stderr:
            # Read as each command answers: the designer is still there, its history whole.
            if line.startswith("time: "):
                kib = resident_kib(run.pid)
                if " open frmOrders" in line:
                    opened = kib
                else:
                    done += 1
                    last = kib
        if run.wait() != 0 or done != commands or opened is None or last is None:
            sys.exit(f"bench-designer: the history run on {form} failed")
    return opened, last


def step_of(command):
    verb = command.split()[0]
    if verb == "wire":
        return "wire button" if " command " in command else "wire field"
    return verb if verb in ("open", "place", "properties", "rename", "undo", "diff", "save") else None


def wine(arguments, folder, out=None, err=None):
    loader = os.environ.get("WINELOADER", "/usr/lib/wine/wine")
    return subprocess.run([loader] + arguments, cwd=folder, stdout=out, stderr=err,
                          stdin=subprocess.DEVNULL)


def run_size(build, size, repeats):
    folder = os.path.join(build, "bench-designer")
    os.makedirs(folder, exist_ok=True)
    bin_dir = os.path.join(build, "win32", "bin")
    form = f"form_{size}.outline"
    text, _ = design_form.form(size)
    with open(os.path.join(folder, form), "w", newline="\n") as f:
        f.write(text)
    steps = f"steps_{size}.script"
    with open(os.path.join(folder, steps), "w", newline="\n") as f:
        f.write(script(repeats))
    for leftover in (form + ".journal", form + ".journal.old"):
        if os.path.exists(os.path.join(folder, leftover)):
            os.remove(os.path.join(folder, leftover))

    output = os.path.join(folder, f"designer_{size}.out")
    timings = os.path.join(folder, f"designer_{size}.times")
    print(f"bench-designer: {size} lines, {repeats} runs a step ...", file=sys.stderr, flush=True)
    start = time.monotonic()
    with open(output, "w") as out, open(timings, "w") as err:
        done = wine([os.path.join(bin_dir, "designer.exe"), "--timings", form, "--script", steps],
                    folder, out, err)
    if done.returncode != 0:
        sys.exit(f"bench-designer: designer.exe failed on {form} (exit {done.returncode}); "
                 f"see {output} and {timings}")
    print(f"bench-designer: {size} lines: the designer took {time.monotonic() - start:.0f} s",
          file=sys.stderr, flush=True)

    times = {}
    with open(timings) as f:
        for line in f:
            if line.startswith("time: "):
                _, ms, command = line.rstrip("\n").split(" ", 2)
                step = step_of(command)
                if step:
                    times.setdefault(step, []).append(float(ms))

    # The form's design windows as `open` lists them: one line each, the form's first.
    with open(output) as f:
        listing = f.read().split("> open frmOrders\n", 1)[1].split("\n> ", 1)[0]
    children = len([line for line in listing.splitlines() if line.strip()]) - 1

    kit = wine([os.path.join(bin_dir, "rename_benchmark.exe"), "--outline", form, "frmOrders",
                "cics1", "cicsRenamed", str(repeats)], folder, subprocess.PIPE)
    if kit.returncode != 0:
        sys.exit(f"bench-designer: rename_benchmark.exe failed on {form}")
    _, _, replaced, kit_ms = kit.stdout.split()[:4]
    times["kit rename"] = [float(kit_ms)]
    base = wine([os.path.join(bin_dir, "child_window_benchmark.exe"), str(children),
                 str(repeats)], folder, subprocess.PIPE)
    if base.returncode != 0:
        sys.exit(f"bench-designer: child_window_benchmark.exe failed for {children} windows")
    _, _, plain, controls = base.stdout.split()
    times["children"] = [float(plain)]
    times["controls"] = [float(controls)]
    if HISTORY > 0:
        times["history"] = history(folder, bin_dir, form, size, HISTORY)
    lines = text.count("\n")
    medians = {step: statistics.median(values) for step, values in times.items()
               if step != "history"}
    medians["history"] = times.get("history")
    return lines, children, int(replaced), medians


HISTORY = int(os.environ.get("KORVAL_BENCH_HISTORY", "0") or 0)


def figure(ms):
    if ms is None:
        return "-"
    return f"{ms / 1000:.2f} s" if ms >= 1000 else f"{ms:.1f} ms" if ms >= 10 else f"{ms:.2f} ms"


def machine():
    model = "unknown processor"
    try:
        for line in subprocess.run(["lscpu"], capture_output=True, text=True).stdout.splitlines():
            if line.startswith("Model name:"):
                model = line.split(":", 1)[1].strip()
    except OSError:
        pass
    return f"{model}, {os.cpu_count()} cores, Linux {os.uname().release}"


def main():
    if len(sys.argv) < 5:
        sys.exit("usage: bench_designer.py BUILD HOW REPEATS SIZE[:REPEATS]...")
    build, how, default_repeats = sys.argv[1], sys.argv[2], int(sys.argv[3])
    results = []
    for argument in sys.argv[4:]:
        size, _, repeats = argument.partition(":")
        repeats = max(1, int(repeats) if repeats else default_repeats)
        results.append((repeats,) + run_size(build, int(size), repeats))
    columns = len(results)

    build_name = "i686, native" if how == "native" else f"i686, emulated ({how})"
    print(f"Machine: {machine()}; build: {build_name}; "
          f"{time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())}; load "
          f"{os.getloadavg()[0]:.1f}.")
    print()
    def row(label, cells):
        print(f"| {label} | " + " | ".join(cells) + " |")

    row("step", [f"{lines:,} lines" for _, lines, _, _, _ in results])
    print("|---|" + "---|" * columns)
    row("design windows of the form", [f"{children + 1:,}" for _, _, children, _, _ in results])
    row("texts a rename of cics1 changes", [f"{n:,}" for _, _, _, n, _ in results])
    row("runs of each step (median of)", [str(repeats) for repeats, _, _, _, _ in results])
    for step, label in STEPS:
        row(label, [figure(medians.get(step)) for _, _, _, _, medians in results])
    if HISTORY > 0:
        def grown(pair):
            opened, last = pair
            return f"{(last - opened) / 1024:.1f} MiB ({opened / 1024:.0f} to {last / 1024:.0f})"
        row(f"resident memory grown by {HISTORY:,} changes kept for undo",
            [grown(medians["history"]) for _, _, _, _, medians in results])


if __name__ == "__main__":
    main()
