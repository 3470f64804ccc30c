# Shortens ctest's per-test lines to a few progress lines: failing tests are shown in full with
# their output, passing ones only counted. The complete log stays in
# <build>/Testing/Temporary/LastTest.log.
function squeeze(line) {
    gsub(/ \.\.\.+ /, " ", line)
    gsub(/  +/, " ", line)
    return line
}
/^ *Start +[0-9]+:/ { next }
/^ *[0-9]+\/[0-9]+ Test +#[0-9]+:/ {
    split($1, done, "/")
    if ($0 ~ /(\*\*\*|  )(Failed|Timeout|Exception)|\*\*\*Not Run|SEGFAULT|Child aborted/) {
        print "FAILED " squeeze($0)
        failing = 1
    } else {
        failing = 0
    }
    step = int(done[2] / 4)
    if (step < 1) step = 1
    if (done[1] % step == 0 || done[1] == done[2]) {
        printf "  %d of %d tests done\n", done[1], done[2]
    }
    next
}
/tests passed|tests failed/ { summary = 1 }
summary || failing { print; next }
/^Test project / { print; next }
