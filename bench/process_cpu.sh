# Sourced by the window scripts: the CPU a process spends over a span, every thread counted.
#
#   cpu_share PID SECONDS  - prints the share of one core, in per cent, that PID's threads used
#
# Threads come and go (the sound device's thread ends when the device rests), so the threads are
# sampled four times a second: a thread that ended counts up to its last sample, a thread that
# began counts from zero. Summing only at the two ends would lose the time of threads that ended.
cpu_share() {
    local pid=$1 seconds=$2 end
    end=$(awk -v s="$seconds" 'BEGIN {printf "%d", s * 4}')
    {
        echo "start $(date +%s%N)"
        for _ in $(seq "$end"); do
            grep -H . /proc/"$pid"/task/*/schedstat 2>/dev/null || true
            echo tick
            sleep 0.25
        done
        grep -H . /proc/"$pid"/task/*/schedstat 2>/dev/null || true
        echo "end $(date +%s%N)"
    } | awk '
        /^start / { t0 = $2; next }
        /^end / { t1 = $2; next }
        /^tick$/ { sampled = 1; next }
        {
            split($1, path, "/"); tid = path[5]; ns = substr($1, index($1, ":") + 1)
            if (!(tid in first)) first[tid] = sampled ? 0 : ns
            last[tid] = ns
        }
        END { for (t in last) total += last[t] - first[t]; printf "%.3f", total * 100 / (t1 - t0) }'
}
