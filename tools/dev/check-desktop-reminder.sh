#!/usr/bin/env bash
# Shows that a due reminder reaches a real desktop notification service: a private X server, a
# private D-Bus session and the dunst daemon; writes the screen to $OUT (default reminder.png).
# A check to run by hand (CI has no D-Bus session); needs xvfb, dbus and dunst from Debian.
#   tools/dev/check-desktop-reminder.sh [build/zelto-sudoku]
set -euo pipefail
game=$(realpath "${1:-build/zelto-sudoku}")
out=$(realpath -m "${OUT:-reminder.png}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
due=$(date -d '-1 minute' +%Y-%m-%dT%H:%M:%S)
cat > "$work/reminders.json" <<JSON
{"reminders":[{"channel":"sudoku_game_notification","title":"Sudoku",
  "text":"Your daily Sudoku is waiting. Keep your mind sharp!","fire":"$due",
  "small_icon":"sudoku_small","large_icon":"sudoku_big"}]}
JSON
cat > "$work/session.sh" <<SH
dunst -print > "$work/dunst.log" 2>&1 &
sleep 1
"$game" --post-due-reminders --data-dir "$work"
sleep 1.5
import -window root "$out"
kill \$! 2>/dev/null || true
SH
xvfb-run -a -s "-screen 0 600x1000x24" dbus-run-session -- sh "$work/session.sh"
if grep -q "summary: 'Sudoku'" "$work/dunst.log"; then
  echo "the reminder reached the notification service; screen in $out"
else
  echo "no reminder arrived" >&2
  cat "$work/dunst.log" >&2
  exit 1
fi
