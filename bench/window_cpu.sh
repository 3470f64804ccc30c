#!/bin/bash
# The real window under Xvfb: CPU (every thread's /proc/PID/task/*/schedstat) and peak memory
# (VmHWM) over a span of seconds on the home screen with its ripple running, and in a running game
# with its clock ticking; the windows mapped at start; and start-up seen from outside (first paint,
# home open, settled, the longest still picture between).
#
#   bench/window_cpu.sh [--build DIR] [--seconds S] [--size WxH] [--starts N] [--vs-gnome] [-- extra game options]
#
# Both programs run in a D-Bus session of their own, as on a desktop (a bare Xvfb has none, and
# each library that wants the session bus would try to launch one). --starts N: start-up runs.
#
# --vs-gnome measures GNOME Sudoku the same way (installing it with apt-get when missing; never in CI).
# The machine may be shared: run it a few times and quote the median.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
seconds=10
size=540x960
gnome=0
starts=5
extra=()
while [ $# -gt 0 ]; do
    case "$1" in
    --build) build=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --starts) starts=$2; shift 2 ;;
    --vs-gnome) gnome=1; shift ;;
    --) shift; extra=("$@"); break ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
if [ -z "${DISPLAY:-}" ] || [ -z "${ZS_UNDER_XVFB:-}" ]; then
    exec env ZS_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1200x2000x24" dbus-run-session -- "$0" --build "$build" \
        --seconds "$seconds" --size "$size" --starts "$starts" $([ $gnome = 1 ] && echo --vs-gnome) -- "${extra[@]}"
fi

game="$build/zelto-sudoku"
watcher="$build/bench/window_start"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

source "$here/bench/process_cpu.sh"
peak_kib() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }
threads() { awk '/Threads/ {print $2}' "/proc/$1/status"; }

# CPU over `seconds` as a percentage of one core, then peak memory, of process $1.
measure() {
    local pid=$1 label=$2 share
    share=$(cpu_share "$pid" "$seconds")
    awk -v c="$share" -v l="$label" -v p="$(peak_kib "$pid")" -v t="$(threads "$pid")" \
        'BEGIN {printf "%-34s cpu %6.3f %% of a core   peak RSS %6.1f MiB   threads %s\n", l, c, p / 1024, t}'
}

# Counts the top-level windows created and mapped while `$@` starts, and the first non-uniform paint.
start_watch() {
    xev -root -event substructure >"$work/xev.log" 2>/dev/null &
    xev_pid=$!
    sleep 0.3
}
stop_watch() {
    kill "$xev_pid" 2>/dev/null || true
    wait "$xev_pid" 2>/dev/null || true
    echo "  windows created $(grep -c '^CreateNotify' "$work/xev.log"), mapped $(grep -c '^MapNotify' "$work/xev.log"), destroyed $(grep -c '^DestroyNotify' "$work/xev.log")"
}

# Start-up seen from outside, over `starts` runs of `$@` (medians): bench/tools/window_start grabs
# the window every few milliseconds. "first paint" is the first picture that is not one flat colour;
# "first change" the first that differs from it in over 2 % of its blocks (here the home screen is
# open and the loading screen begins its closing fade over it); "settled" the first from which on
# the picture equals its final state outside the boxes given (the home ripple keeps moving);
# "longest still" the longest time the picture stood between those two (a slow frame in the fade).
start_times() {
    local label=$1
    shift
    local i=0
    : >"$work/starts.txt"
    while [ $i -lt "$starts" ]; do
        "$watcher" --seconds 2.5 "$@" >>"$work/starts.txt" || true
        i=$((i + 1))
    done
    for what in "first paint" "first change" "settled" "longest still"; do
        grep "^  $what" "$work/starts.txt" | sed 's/.*: \([0-9.]*\) s$/\1/' | sort -n |
            awk -v w="$what" -v l="$label" '{v[NR] = $1} END {
                if (NR == 0) { printf "  %s: %s not seen\n", l, w; exit }
                printf "  %s: %-14s median %.3f s (of %d: %.3f to %.3f)\n", l, w, v[int((NR + 1) / 2)], NR, v[1], v[NR] }'
    done
}

wait_window() {
    xdotool search --sync --onlyvisible --pid "$1" >/dev/null 2>&1 || true
}

# A returning player with a game in progress.
source "$here/bench/returning_player.sh"
data="$work/data"
prepare_returning_player "$game" "$data"

run=("$game" --data-dir "$data" --size "$size" "${extra[@]}")
echo "zelto-sudoku ${extra[*]:-} (window $size, $seconds s each; $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg))"
start_watch
"${run[@]}" >/dev/null 2>&1 &
pid=$!
wait_window "$pid"
sleep 3
stop_watch
measure "$pid" "home screen (ripple running)"
# "Continue Game" sits at 50 % across, 70.3 % down the drawing area.
w=${size%x*}
h=${size#*x}
wid=$(xdotool search --onlyvisible --pid "$pid" | head -1)
xdotool mousemove --window "$wid" $((w / 2)) $((h * 703 / 1000)) click 1
sleep 3
measure "$pid" "running game (clock ticking)"
kill "$pid"
wait "$pid" 2>/dev/null || true
# The ripple's discs, as fractions of the window: the only part of the home screen that keeps moving.
start_times "second start" --ignore 0.1,0.12,0.8,0.35 -- "${run[@]}"

if [ $gnome = 1 ]; then
    # Debian installs its games outside the usual PATH.
    export PATH="$PATH:/usr/games"
    if ! command -v gnome-sudoku >/dev/null; then
        apt-get install -y gnome-sudoku >/dev/null
    fi
    echo "gnome-sudoku"
    start_watch
    gnome-sudoku >/dev/null 2>&1 &
    gpid=$!
    sleep 4
    stop_watch
    measure "$gpid" "gnome-sudoku, its start screen"
    kill "$gpid" 2>/dev/null || true
    wait "$gpid" 2>/dev/null || true
    # The second start: its settings and saved game are there from the first.
    start_times "gnome-sudoku" -- gnome-sudoku
fi
