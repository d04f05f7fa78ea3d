#!/usr/bin/env bash
# A game holds its data folder while it runs: a second copy, the real game or the playtest tool, says so in
# one line, exits with a failure and leaves the folder as it was; the first plays on and saves as usual.
# Usage: second_game_test.sh OUTNUMBERED PLAYTEST
set -euo pipefail
game=$1
playtest=$2

work=$(mktemp -d)
first=
cleanup() {
  exec 3>&- 2>/dev/null || true
  [[ -n $first ]] && kill "$first" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$*" >&2
  exit 1
}

mkdir "$work/data"
printf '{"gold": 777, "RankLevel": 3, "UnLockBigLevelRecord": [0]}' >"$work/data/GameData"
mkfifo "$work/commands"
"$playtest" --data-dir "$work/data" <"$work/commands" >"$work/first.out" 2>&1 &
first=$!
exec 3>"$work/commands"
echo "expect profile.gold == 777" >&3
for ((tenths = 0; tenths < 300; ++tenths)); do
  grep -qs '"ok"' "$work/first.out" && break
  sleep 0.1
done
grep -qs '"ok": true' "$work/first.out" || fail "The first game did not start: $(cat "$work/first.out")"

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
status=0
wait "$first" || status=$?
first=
((status == 0)) || fail "The first game failed after the second tried: $(cat "$work/first.out")"
grep -q '"gold":777,' "$work/data/GameData" || fail "The first game did not save: $(cat "$work/data/GameData")"
grep -q '"RankLevel":3,' "$work/data/GameData" || fail "The first game lost its rank: $(cat "$work/data/GameData")"
echo "A second game was refused, and the first saved."
