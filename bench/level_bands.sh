#!/bin/sh
# How well each level keeps its band: N deals a level through `zelto-sudoku-builder deal`, graded by
# our step finder (`rate -`) and, when Debian's qqwing is installed, checked in the direction
# qqwing's `--solve --stats` can see (Easy: no hidden single; Normal: a hidden single; Hard: a
# pointing, box-line or pair step and no guess; Special: qqwing's techniques alone do not finish it,
# so it guesses). Run from the source tree after a build:
# With "reduced" as the fourth argument, the easier variant (two empty cells fewer) is dealt.
#   bench/level_bands.sh [build] [deals] [seed] [reduced]
set -eu
build=${1:-build}
deals=${2:-1000}
seed=${3:-1}
variant=${4:-}
[ "$variant" = reduced ] && variant=--reduced
builder="$build/zelto-sudoku-builder"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
have_qqwing=yes
command -v qqwing >/dev/null || { have_qqwing=no; echo "qqwing is not installed (apt-get install qqwing): its column is left out"; }

echo "| Level | Deals | In its band (our grader) | Bands seen | Empty cells | Short of the table | qqwing agrees |"
echo "|---|---|---|---|---|---|---|"
for level in Easy Normal Hard Special Challenge; do
  "$builder" deal --difficulty "$level" --count "$deals" --seed "$seed" $variant >"$work/boards" 2>"$work/short"
  "$builder" rate - <"$work/boards" >"$work/rates"
  if [ "$have_qqwing" = yes ]; then
    qqwing --solve --stats --csv <"$work/boards" >"$work/qqwing"
  else
    : >"$work/qqwing"
  fi
  python3 - "$level" "$work/rates" "$work/qqwing" "$work/short" <<'PY'
import collections, csv, sys
level, rates, qq, short = sys.argv[1:]
band_of = {"Easy": "Easy", "Normal": "Normal", "Hard": "Hard", "Special": "Special", "Challenge": "Normal"}[level]
rows = [line.rstrip("\n").split("\t") for line in open(rates)]
bands = collections.Counter(r[-1] for r in rows)
empties = collections.Counter(int(r[1]) for r in rows)
inside = bands[band_of] / len(rows) * 100
seen = ", ".join(f"{b} {n}" for b, n in bands.most_common())
spread = f"{min(empties)}-{max(empties)}" if len(empties) > 1 else f"{min(empties)}"
short_line = open(short).read().strip()
short_count = short_line.split(" ")[0] if short_line else "0"
agree = "-"
lines = [l for l in csv.DictReader(open(qq))] if qq else []
if lines:
    def n(row, key): return int(row[key] or 0)
    def fits(row):
        hidden, guesses = n(row, "Hidden Singles"), n(row, "Guesses")
        locked = n(row, "Naked Pairs") + n(row, "Hidden Pairs") + n(row, "Pointing Pairs/Triples") + n(row, "Box/Line Intersections")
        if band_of == "Easy": return hidden == 0 and locked == 0 and guesses == 0
        if band_of == "Normal": return hidden > 0 and locked == 0 and guesses == 0
        if band_of == "Hard": return locked > 0 and guesses == 0
        return guesses > 0
    agree = f"{sum(fits(r) for r in lines) / len(lines) * 100:.1f} %"
print(f"| {level} | {len(rows)} | {inside:.1f} % | {seen} | {spread} | {short_count} | {agree} |")
PY
done
