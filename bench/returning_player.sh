# Sourced by the window scripts: prepare_returning_player GAME FOLDER makes FOLDER the data of a
# returning player with a game in progress. One headless run opens the tutorial (which marks the
# rules as shown), the second starts a Normal game and goes home, leaving it paused.
prepare_returning_player() {
    local game=$1 data=$2
    mkdir -p "$data"
    printf 'wait 1\nquit\n' >"$data/../first.script"
    printf 'wait 2\ntap Home/GameState/New/Image\nwait 0.6\ntap BackArea/ChooseArea/Normal\nwait 2.5\nkey Escape\nwait 1.5\nquit\n' >"$data/../game.script"
    "$game" --headless --data-dir "$data" --script "$data/../first.script" >/dev/null 2>&1
    "$game" --headless --data-dir "$data" --script "$data/../game.script" >/dev/null 2>&1
}
