#!/bin/bash
# The real window under Xvfb, screen by screen: CPU (all threads, /proc/PID/task/*/schedstat) over a
# span of seconds on each screen a player reaches from home by the mouse, with a picture of each so
# that the figure can be matched with what was shown.
#
#   bench/screens_cpu.sh [--build DIR] [--seconds S] [--shots DIR]
#
# The window is 540x960; the taps are at the places the screens put their buttons there.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
seconds=5
shots=""
while [ $# -gt 0 ]; do
    case "$1" in
    --build) build=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --shots) shots=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
if [ -z "${ZS_UNDER_XVFB:-}" ]; then
    exec env ZS_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 600x1000x24" "$0" --build "$build" --seconds "$seconds" \
        ${shots:+--shots "$shots"}
fi

game="$build/zelto-sudoku"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
[ -n "$shots" ] && mkdir -p "$shots"

source "$here/bench/process_cpu.sh"

# A returning player with a game in progress.
source "$here/bench/returning_player.sh"
data="$work/data"
prepare_returning_player "$game" "$data"

"$game" --data-dir "$data" --size 540x960 >/dev/null 2>&1 &
pid=$!
xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1 || true
wid=$(xdotool search --onlyvisible --pid "$pid" | head -1)
sleep 3

echo "zelto-sudoku, window 540x960, $seconds s a screen ($(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg))"
# measure LABEL: waits for the screen to settle, then prints its CPU share of one core.
measure() {
    sleep 1.5
    [ -n "$shots" ] && import -window "$wid" "$shots/$1.png"
    awk -v c="$(cpu_share "$pid" "$seconds")" -v l="$1" 'BEGIN {printf "  %-22s %6.2f %% of a core\n", l, c}'
}
tap() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }
key() { xdotool key --window "$wid" "$@"; }

measure home
key Tab; measure home_focus_ring
tap 270 906; measure calendar
tap 442 906; measure statistics
tap 98 906; sleep 1
tap 488 52; measure menu_panel
tap 324 130; measure settings
key Escape; sleep 1
tap 488 52; sleep 1; tap 324 198; measure rules
key Escape; sleep 1
tap 270 675; measure game
tap 420 37; measure pause
key Escape; sleep 1
tap 355 37; measure themes
kill "$pid"
wait "$pid" 2>/dev/null || true
