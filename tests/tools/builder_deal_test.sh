#!/bin/sh
# The builder's deal prints boards as the game deals them; each one read back through rate is a
# puzzle of one solution, with at least its level's empty cells and in its level's band. The same
# seed deals the same boards, and each date its own daily board.
#   builder_deal_test.sh path/to/zelto-sudoku-builder path/to/assets/data
set -u
builder=$1
sets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

# level | empty cells at least | band
for case in Easy:31:Easy Normal:36:Normal Hard:41:Hard Special:46:Special Challenge:32:Normal; do
  level=${case%%:*}; rest=${case#*:}; holes=${rest%%:*}; band=${rest#*:}
  "$builder" deal --difficulty "$level" --count 25 --seed 5 --sets "$sets" >"$work/boards" 2>/dev/null || fail "$level: deal failed"
  [ "$(wc -l <"$work/boards")" -eq 25 ] || fail "$level: not one board a line"
  grep -qvE '^[1-9.]{81}$' "$work/boards" && fail "$level: a line is not 81 characters of digits and dots"
  "$builder" rate - <"$work/boards" >"$work/rates" || fail "$level: rate refused a dealt board"
  awk -F'\t' -v holes="$holes" -v band="$band" -v level="$level" '
    $1 != 9 || $3 != "one" { print "FAIL: " level ": line " NR " is no 9 x 9 puzzle of one solution"; bad = 1 }
    $2 < holes { print "FAIL: " level ": line " NR " has " $2 " empty cells, fewer than " holes; bad = 1 }
    $NF != band { print "FAIL: " level ": line " NR " is " $NF ", not " band; bad = 1 }
    END { exit bad }' "$work/rates" || failures=$((failures + 1))
  "$builder" deal --difficulty "$level" --count 25 --seed 5 --sets "$sets" 2>/dev/null | cmp -s - "$work/boards" || fail "$level: the same seed dealt other boards"
done

"$builder" deal --difficulty Challenge --count 3 --date 2027-01-03 --sets "$sets" >"$work/days" || fail "daily: deal failed"
"$builder" deal --difficulty Challenge --count 1 --date 2027-01-03 --seed 99 --sets "$sets" >"$work/today" || fail "daily: deal failed"
[ "$(head -1 "$work/days")" = "$(cat "$work/today")" ] || fail "daily: the seed changed the board of a date"
[ "$(sort -u "$work/days" | wc -l)" -eq 3 ] || fail "daily: three dates did not give three boards"
"$builder" deal --difficulty Normal --count 1 --date 2027-01-03 --sets "$sets" >/dev/null 2>&1 && fail "daily: a date with a free-play level was accepted"
"$builder" deal --difficulty Expert --count 1 --sets "$sets" >/dev/null 2>&1 && fail "an unknown level was accepted"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "deal: every board reads back as its level's puzzle"
