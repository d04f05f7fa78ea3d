#!/usr/bin/env bash
# A save that fails is told in one line on standard error although the game's log is off: here the data
# folder holds a folder named GameData. Both the real game, quit by SIGTERM, and the playtest tool.
# Usage: failed_save_test.sh OUTNUMBERED PLAYTEST
set -euo pipefail
game=$1
playtest=$2
source "$(dirname "$0")/processes.sh"

# What a program said, less the notes of a machine without a sound card.
said() { grep -v -e '^ALSA lib' -e 'Playing without sound' "$1" || true; }

check() {
  local name=$1
  local expected="$name: The game could not be saved in $work/$name: the GameData there, which cannot be read, could not be set aside."
  [[ $(said "$work/$name.err") == "$expected" ]] || fail "The $name said: $(cat "$work/$name.err")"
  [[ -d $work/$name/GameData/inside ]] || fail "The $name removed the folder in its way."
}

for name in outnumbered playtest; do mkdir -p "$work/$name/GameData/inside"; done

"$playtest" --data-dir "$work/playtest" </dev/null >/dev/null 2>"$work/playtest.err" || fail "The playtest failed."
check playtest

SDL_VIDEODRIVER=offscreen "$game" --size 270x480 --data-dir "$work/outnumbered" 2>"$work/outnumbered.err" &
game_pid=$!
started+=("$game_pid")
await 30 grep -qs '"s_btnClick"' "$work/outnumbered/analytics.jsonl" ||
  fail "The game reached no menu: $(cat "$work/outnumbered.err")"
kill -TERM "$game_pid"
wait "$game_pid" || fail "The game ended with status $? on SIGTERM."
check outnumbered
echo "Both told of the save that failed."
