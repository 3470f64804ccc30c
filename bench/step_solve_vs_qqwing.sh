#!/bin/sh
# The step finder's logical solve of the 1000 shipped 9 x 9 puzzles beside `qqwing --solve --stats`
# over the same puzzles (Debian's qqwing, used here only). Run from the source tree after a build:
#   bench/step_solve_vs_qqwing.sh [build]
set -eu
build=${1:-build}
command -v qqwing >/dev/null || { echo "qqwing is not installed (apt-get install qqwing)"; exit 1; }
puzzles=$(mktemp)
trap 'rm -f "$puzzles"' EXIT
python3 - "$puzzles" <<'PY'
import json, sys
sets = json.load(open("assets/data/NineSudokuData.json"))["sudoDatas"]
with open(sys.argv[1], "w") as out:
    for entry in sets:
        out.write("".join(str(v) if v else "." for v in entry["ResourceTable"]) + "\n")
PY
python3 - "$puzzles" <<'PY'
import subprocess, sys, time
start = time.perf_counter()
with open(sys.argv[1]) as puzzles:
    subprocess.run(["qqwing", "--solve", "--stats", "--one-line"], stdin=puzzles, stdout=subprocess.DEVNULL, check=True)
print(f"qqwing --solve --stats over the same puzzles: {(time.perf_counter() - start) * 1000:.1f} ms (one process)")
PY
"$build/bench/bench_puzzle_steps" --benchmark_filter='LogicalSolve' 2>/dev/null | grep -E "BM_"
