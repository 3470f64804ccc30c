#!/bin/bash
# A hostile end of a real window's run: a move, a pause of the player, SIGHUP, then SIGKILL a few
# milliseconds later (a terminal closed, then its session killed). Counts the runs whose stored
# record lost that move.
#
#   bench/hangup_kill.sh [--build DIR] [--runs N] [--kill-after MS]     (defaults: 40 runs, 17 ms)
#
# Each run starts from a copy of a returning player's data folder (the tutorial seen, no game in
# progress) on a given puzzle (its cell at row 1, column 3 is empty),
# enters the right number there (a tap and a key), waits 0.2 to 1.0 s (the screen is still, the loop
# asleep until the clock's next tick), sends SIGHUP and, --kill-after later, SIGKILL; then reads the
# record from the store.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
runs=40
kill_after=17
while [ $# -gt 0 ]; do
    case "$1" in
    --build) build=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --kill-after) kill_after=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
if [ -z "${DISPLAY:-}" ] || [ -z "${ZS_UNDER_XVFB:-}" ]; then
    exec env ZS_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 600x1000x24" dbus-run-session -- "$0" --build "$build" \
        --runs "$runs" --kill-after "$kill_after"
fi

game="$build/zelto-sudoku"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
puzzle=53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79

# The number of entries in the stored game's undo history, or "none".
stored_steps() {
    python3 - "$1" <<'PY'
import json, sqlite3, sys
try:
    db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
    row = db.execute("SELECT value FROM kv WHERE key = 'Zelto_GameData_Key'").fetchone()
    print(len(json.loads(row[0])["currentPlayData"]["steps"]) if row else "none")
except Exception as e:
    print("none")
PY
}

# One headless run opens the tutorial, which marks the rules as shown.
mkdir -p "$work/player"
printf 'wait 1\nquit\n' >"$work/first.script"
"$game" --headless --data-dir "$work/player" --script "$work/first.script" >/dev/null 2>&1

lost=0
unsaved=0
for i in $(seq "$runs"); do
    data="$work/data-$i"
    cp -r "$work/player" "$data"
    "$game" --data-dir "$data" --size 540x960 --puzzle "$puzzle" >"$work/log-$i.txt" 2>&1 &
    pid=$!
    wid=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
    sleep 2.5
    # A tap on row 1, column 3 (empty; 4 is its number), then the key 4: with no window manager
    # the keys go to the window under the pointer.
    xdotool mousemove --window "$wid" 153 180 click 1
    sleep 0.3
    xdotool key 4
    sleep "$(awk -v s="$RANDOM" 'BEGIN {printf "%.3f", 0.2 + 0.8 * s / 32767}')"
    kill -HUP "$pid"
    sleep "$(awk -v ms="$kill_after" 'BEGIN {printf "%.3f", ms / 1000}')"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    steps=$(stored_steps "$data/store.db")
    if [ "$steps" = none ]; then
        unsaved=$((unsaved + 1))
        lost=$((lost + 1))
    elif [ "$steps" -lt 1 ]; then
        lost=$((lost + 1))
    fi
done
echo "SIGHUP then SIGKILL after $kill_after ms: the move was lost in $lost of $runs runs" \
    "($unsaved with no record saved at all)"
