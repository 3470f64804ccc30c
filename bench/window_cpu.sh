#!/bin/bash
# The real window under Xvfb: CPU (from /proc/PID/schedstat) and peak memory (VmHWM) over a span of
# seconds on the home screen with its ripple running, and in a running game with its clock ticking;
# the windows mapped at start and the time from exec to the first non-uniform paint.
#
#   bench/window_cpu.sh [--build DIR] [--seconds S] [--size WxH] [--vs-gnome] [-- extra game options]
#
# --vs-gnome measures GNOME Sudoku the same way (installing it with apt-get when missing; never in CI).
# The machine may be shared: run it a few times and quote the median.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
seconds=10
size=540x960
gnome=0
extra=()
while [ $# -gt 0 ]; do
    case "$1" in
    --build) build=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --vs-gnome) gnome=1; shift ;;
    --) shift; extra=("$@"); break ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
if [ -z "${DISPLAY:-}" ] || [ -z "${ZS_UNDER_XVFB:-}" ]; then
    exec env ZS_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1200x2000x24" "$0" --build "$build" --seconds "$seconds" \
        --size "$size" $([ $gnome = 1 ] && echo --vs-gnome) -- "${extra[@]}"
fi

game="$build/zelto-sudoku"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

cpu_ns() { awk '{print $1}' "/proc/$1/schedstat"; }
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

# Seconds from exec of `$@` to the first screen contents that are not one flat colour.
first_paint() {
    local t0 i=0 now
    t0=$(date +%s.%N)
    "$@" >/dev/null 2>&1 &
    local pid=$!
    while [ $i -lt 400 ]; do
        now=$(date +%s.%N)
        import -window root "$work/f$i.ppm" 2>/dev/null || true
        echo "$now" >"$work/f$i.t"
        i=$((i + 1))
        [ "$(awk -v a="$t0" -v b="$now" 'BEGIN {print (b - a > 2.5)}')" = 1 ] && break
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    local j=0 prev=""
    while [ $j -lt $i ]; do
        sum=$(md5sum <"$work/f$j.ppm" | cut -c1-32)
        if [ "$sum" != "$prev" ]; then
            prev=$sum
            dev=$(convert "$work/f$j.ppm" -format "%[fx:standard_deviation]" info: 2>/dev/null || echo 0)
            if [ "$(awk -v d="$dev" 'BEGIN {print (d > 0.01)}')" = 1 ]; then
                awk -v a="$t0" -v b="$(cat "$work/f$j.t")" 'BEGIN {printf "  first non-uniform paint after exec: %.3f s (polled by import, about 20 ms apart)\n", b - a}'
                break
            fi
        fi
        j=$((j + 1))
    done
    rm -f "$work"/f*.ppm "$work"/f*.t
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
first_paint "${run[@]}"

if [ $gnome = 1 ]; then
    # Debian installs its games outside the usual PATH.
    export PATH="$PATH:/usr/games"
    if ! command -v gnome-sudoku >/dev/null; then
        apt-get install -y gnome-sudoku >/dev/null
    fi
    echo "gnome-sudoku"
    start_watch
    dbus-run-session -- gnome-sudoku >/dev/null 2>&1 &
    gpid=$!
    sleep 4
    stop_watch
    real=$(pgrep -P "$gpid" -x gnome-sudoku || echo "$gpid")
    measure "$real" "gnome-sudoku, its start screen"
    kill "$real" 2>/dev/null || true
    wait "$gpid" 2>/dev/null || true
fi
