#!/bin/sh
# The puzzle-set builder at scale and the puzzle commands over a corpus, as whole processes:
#  - `build` of N classic puzzles (and S special ones) on one thread and on every hardware thread,
#    each run in a fresh folder: median wall and CPU seconds of R runs, the speed-up, and the bytes
#    the run wrote (from /proc/PID/io);
#  - `count` and `solve` over the shipped 9 x 9 puzzles: one process reading them all from standard
#    input, beside one process per puzzle and, when Debian's qqwing is installed (never in CI),
#    `qqwing --solve --count-solutions` over the same lines.
# Run from the source tree after a build:
#   bench/builder_scale.sh [--build DIR] [--nine N] [--special S] [--runs R] [--old OTHER_BUILDER]
# --old times a second builder binary (an older build) the same way, run for run in turn.
# The machine may be shared: the figures are medians; compare runs taken at the same time.
set -eu
build=build
nine=10000
special=0
runs=3
old=
while [ $# -gt 0 ]; do
    case "$1" in
    --build) build=$2; shift 2 ;;
    --nine) nine=$2; shift 2 ;;
    --special) special=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --old) old=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
builder="$build/zelto-sudoku-builder"
[ -x "$builder" ] || { echo "no $builder: build first" >&2; exit 1; }
exec python3 - "$builder" "$nine" "$special" "$runs" "$old" <<'PY'
import json, os, statistics, subprocess, sys, tempfile, time, shutil

builder, nine, special, runs, old = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
threads = os.cpu_count() or 1

def run(argv, stdin=None):
    """Wall and CPU seconds of one process, and the bytes it wrote."""
    start = time.perf_counter()
    child = subprocess.Popen(argv, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    written = 0
    while child.poll() is None:  # the last reading before the exit: /proc/PID/io vanishes with it
        try:
            with open(f"/proc/{child.pid}/io") as io:
                written = next(int(l.split()[1]) for l in io if l.startswith("wchar:"))
        except (OSError, StopIteration):
            pass
        time.sleep(0.005)
    wall = time.perf_counter() - start
    return wall, written

def build_runs(binary, count):
    walls, cpus, written = [], [], []
    for _ in range(runs):
        with tempfile.TemporaryDirectory() as folder:
            before = os.times()
            wall, wrote = run([binary, "build", "--out", folder, "--nine", str(nine), "--special", str(special), "--six", "0",
                               "--threads", str(count)])
            after = os.times()
            walls.append(wall)
            cpus.append(after.children_user + after.children_system - before.children_user - before.children_system)
            written.append(wrote)
    return statistics.median(walls), statistics.median(cpus), max(written)

binaries = [("this build", builder)] + ([("--old", old)] if old else [])
print(f"build --nine {nine} --special {special}, median of {runs} runs, {threads} hardware threads")
for name, binary in binaries:
    figures = {count: build_runs(binary, count) for count in (1, threads)}
    one, many = figures[1], figures[threads]
    for count, (wall, cpu, wrote) in figures.items():
        print(f"  {name:10s} {count:2d} thread(s): wall {wall:6.2f} s  cpu {cpu:6.2f} s  busy cores {cpu / wall:4.1f}  "
              f"written at least {wrote / 1e6:7.1f} MB")
    print(f"  {name:10s} speed-up on {threads} threads: {one[0] / many[0]:.2f}x")

sets = json.load(open("assets/data/NineSudokuData.json"))["sudoDatas"]
lines = ["".join(str(v) if v else "." for v in entry["ResourceTable"]) for entry in sets]
with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as corpus:
    corpus.write("\n".join(lines) + "\n")

def timed(argv, stdin_path=None):
    with open(stdin_path or os.devnull) as stdin:
        start = time.perf_counter()
        subprocess.run(argv, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return time.perf_counter() - start

print(f"\n{len(lines)} shipped 9 x 9 puzzles, median of {runs} runs")
for command in ("count", "solve"):
    batch = statistics.median(timed([builder, command, "-"], corpus.name) for _ in range(runs))
    start = time.perf_counter()
    for line in lines:
        subprocess.run([builder, command, line], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    each = time.perf_counter() - start
    print(f"  {command} -  (one process): {batch * 1000:8.1f} ms   one process a puzzle: {each * 1000:8.1f} ms  ({each / batch:.0f}x)")
if shutil.which("qqwing"):
    peer = statistics.median(timed(["qqwing", "--solve", "--count-solutions", "--one-line"], corpus.name) for _ in range(runs))
    print(f"  qqwing --solve --count-solutions (one process): {peer * 1000:8.1f} ms")
else:
    print("  qqwing is not installed (apt-get install qqwing) - no peer figure")
os.unlink(corpus.name)
PY
