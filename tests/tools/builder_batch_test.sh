#!/bin/sh
# The builder's solve, count and rate read one puzzle a line from standard input and answer each
# line on a line of their own, in order, a bad line included; the exit status tells whether any
# line was bad. Each case below: command | input line | expected output line. The cases of one
# command run as one batch, in the order listed.
#   builder_batch_test.sh path/to/zelto-sudoku-builder
set -u
builder=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

unique=53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79
answer=534678912672195348198342567859761423426853791713924856961537284287419635345286179
empty=.................................................................................
clash=55...............................................................................
six=.......2..4.......1..6.3..6.2..154..
six_answer=354162621345563214142653436521215436
notpuzzle="error: line %d: a puzzle has 81 or 36 characters: digits 1 to the side, '.' or '0' for empty"

cat >"$work/cases" <<CASES
count|$unique|1
count|  $unique	|1
count|$empty|2 (two or more)
count|$clash|0
count|$six|1
count|12345|$(printf "$notpuzzle" 6)
count||error: line 7: no puzzle on the line
count|${unique}x|$(printf "$notpuzzle" 8)
count|$(echo $unique | tr . a)|$(printf "$notpuzzle" 9)
count|$answer|1
solve|$unique|$answer
solve|$six|$six_answer
solve|$clash|no solution
solve|$unique|$answer
rate|$unique|9	51	one	deduced	0	NakedSingle	51	FullHouse 21, NakedSingle 30	Easy
rate|$answer|9	0	one	deduced	0	FullHouse	0		Easy
rate|0$unique|$(printf "$notpuzzle" 3)
CASES

failures=0
check() {  # command, expected status: compares the batch's output and exit status with the table
  grep "^$1|" "$work/cases" | cut -d'|' -f2 >"$work/in"
  grep "^$1|" "$work/cases" | cut -d'|' -f3- >"$work/expected"
  "$builder" "$1" - <"$work/in" >"$work/out" 2>"$work/err"
  status=$?
  if ! diff -u "$work/expected" "$work/out"; then
    echo "FAIL: $1 - answered otherwise than the table"; failures=$((failures + 1))
  fi
  if [ "$status" -ne "$2" ]; then
    echo "FAIL: $1 - exit status $status, expected $2"; failures=$((failures + 1))
  fi
}

check count 2                                    # bad lines among good ones
check solve 1                                    # one puzzle without a solution
grep -q "^line 3: the givens repeat" "$work/err" || { echo "FAIL: solve - no warning for repeated givens"; failures=$((failures + 1)); }
check rate 2

# Only good lines, with Windows line ends: every answer and status 0.
printf '%s\r\n%s\r\n' "$unique" "$six" | "$builder" solve - >"$work/out"
status=$?
printf '%s\n%s\n' "$answer" "$six_answer" | diff -u - "$work/out" || { echo "FAIL: CRLF lines"; failures=$((failures + 1)); }
[ "$status" -eq 0 ] || { echo "FAIL: all good lines exit $status"; failures=$((failures + 1)); }

# No line at all is no error; the argument form still answers one puzzle.
"$builder" count - </dev/null >"$work/out" && [ ! -s "$work/out" ] || { echo "FAIL: empty input"; failures=$((failures + 1)); }
[ "$("$builder" count "$unique")" = 1 ] || { echo "FAIL: puzzle argument"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "builder batch mode: all cases pass"
[ "$failures" -eq 0 ]
