#!/usr/bin/env bash
# The real game in a real window under Xvfb: New is pressed with the mouse, the hero walks by keys and by a
# dragged stick, and SIGTERM quits the game, which must have saved a profile that paid 5 of its 30 energy.
# Usage: desktop_session.sh OUTNUMBERED PLAYTEST
set -euo pipefail
game=$1
playtest=$2
size=540x960
skipped=77

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "Skipped: this test needs Xvfb and xdotool (scripts/setup installs both)."
  exit $skipped
fi

source "$(dirname "$0")/processes.sh"

# Also shows what the game said.
fail() {
  echo "$*" >&2
  [[ -s $work/game.log ]] && { echo "The game said:" >&2; grep -v '^ALSA lib' "$work/game.log" >&2 || true; }
  exit 1
}

# Where New is, from the layout of the same screen, as the middle of its caption in pixels from the top left.
caption=$("$playtest" --screen "$size" <<<labels | grep -o '{"text": "New", "rect": \[[^]]*\]' | grep -o '\[.*\]')
[[ -n $caption ]] || fail "The menu shows no New at $size."
read -r x y width height < <(tr -d '[],' <<<"$caption")
new_x=$(awk "BEGIN { print int($x + $width / 2) }")
new_y=$(awk "BEGIN { print int($y + $height / 2) }")
echo "New is at $new_x, $new_y."

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x1100x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
started+=($!)
exec 3>&-
await 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")

mkdir "$work/data"
"$game" --size "$size" --data-dir "$work/data" >"$work/game.log" 2>&1 &
pid=$!
started+=("$pid")
await 30 xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 || fail "The game opened no window."
window=$(xdotool search --onlyvisible --pid "$pid" | head -n 1)

events=$work/data/analytics.jsonl
started() { grep -qs '"s_level_start"' "$events"; }
# The menu's first page view is reported as it shows; a press that comes before it is done loading is lost,
# so New is pressed until the run starts.
await 30 grep -qs '"s_btnClick"' "$events" || fail "The game reached no menu."
for _ in {1..10}; do
  xdotool mousemove --window "$window" "$new_x" "$new_y" click 1
  await 1 started && break
done
started || fail "Pressing New started no run."

# Walk right and up by keys, then drag the stick to the lower left and hold it.
xdotool keydown --window "$window" d
sleep 0.5
xdotool keydown --window "$window" w
sleep 0.5
xdotool keyup --window "$window" d keyup --window "$window" w
xdotool mousemove --window "$window" 270 700 mousedown 1
xdotool mousemove --window "$window" 230 740
sleep 0.3
xdotool mousemove --window "$window" 190 780
sleep 1
xdotool mouseup 1

kill -0 "$pid" 2>/dev/null || fail "The game ended while it was played."
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
((status == 0)) || fail "The game ended with status $status on SIGTERM."

profile=$work/data/GameData
[[ -s $profile ]] || fail "SIGTERM left no saved profile."
grep -q '"power":25,' "$profile" || fail "The saved profile does not hold 25 energy: $(cat "$profile")"
grep -q '"WaveSecond":0,' "$profile" && fail "The saved profile holds no run to continue: $(cat "$profile")"
echo "Saved on SIGTERM with 25 energy and the run to continue."
