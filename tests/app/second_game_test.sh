#!/usr/bin/env bash
# A game holds its data folder while it runs: a second copy, the real game or the playtest tool, says so in
# one line, exits with a failure and leaves the folder as it was; the first plays on and saves as usual.
# The game that holds the folder removes the draft that a crash left behind.
# Usage: second_game_test.sh OUTNUMBERED PLAYTEST
set -euo pipefail
game=$1
playtest=$2
source "$(dirname "$0")/processes.sh"

mkdir "$work/data"
printf '{"gold": 777, "RankLevel": 3, "UnLockBigLevelRecord": [0]}' >"$work/data/GameData"
echo '{"gold": 1' >"$work/data/.GameData.draft-crash1"
mkfifo "$work/commands"
"$playtest" --data-dir "$work/data" <"$work/commands" >"$work/first.out" 2>&1 &
first=$!
started+=("$first")
exec 3>"$work/commands"
echo "expect profile.gold == 777" >&3
await 30 grep -qs '"ok"' "$work/first.out" || fail "The first game did not start."
grep -qs '"ok": true' "$work/first.out" || fail "The first game did not read the profile: $(cat "$work/first.out")"
[[ ! -e $work/data/.GameData.draft-crash1 ]] || fail "The first game left the draft of a crash."

before=$(ls -la --time-style=full-iso "$work/data"; cat "$work/data/GameData")
for second in "$game" "$playtest"; do
  name=$(basename "$second")
  status=0
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY "$second" --data-dir "$work/data" </dev/null 2>&1) || status=$?
  ((status != 0)) || fail "A second $name ran on the folder."
  expected="$name: The game is already running on the data folder $work/data."
  [[ $said == "$expected" ]] || fail "A second $name said: $said"
  after=$(ls -la --time-style=full-iso "$work/data"; cat "$work/data/GameData")
  [[ $after == "$before" ]] || fail "A second $name changed the folder: $after"
done

echo "expect profile.gold == 777" >&3
exec 3>&-
wait "$first" || fail "The first game failed after the second tried: $(cat "$work/first.out")"
grep -q '"gold":777,' "$work/data/GameData" || fail "The first game did not save: $(cat "$work/data/GameData")"
grep -q '"RankLevel":3,' "$work/data/GameData" || fail "The first game lost its rank: $(cat "$work/data/GameData")"
echo "A second game was refused, and the first saved."
