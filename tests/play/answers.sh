#!/usr/bin/env bash
# The playtest tool's contract with its callers: one answer a command, a failure that names itself, standard
# input that goes on past a failure, a script that stops at its first, and the exit status.
# Usage: answers.sh PLAYTEST
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*" >&2
  exit 1
}

commands='# a comment, and an empty line, get no answer

state
tap Panel_Game.pasueButton
tap Panel_Nothing.button
expect profile.power == 31
expect windows has Panel_GameMainWindow'

status=0
"$playtest" <<<"$commands" >"$work/answers" || status=$?
((status == 1)) || fail "Failed commands ended standard input with status $status."
mapfile -t answers <"$work/answers"
((${#answers[@]} == 5)) || fail "Five commands got ${#answers[@]} answers: ${answers[*]}"
expected=('"ok": true, "frame"'
  '{"ok": false, "error": "Panel_Game.pasueButton is not visible"}'
  '{"ok": false, "error": "Panel_Nothing.button was not found"}'
  '{"ok": false, "error": "expected profile.power == 31, but it is 30"}'
  '{"ok": true}')
for i in "${!expected[@]}"; do
  [[ ${answers[i]} == *"${expected[i]}"* ]] || fail "Answer $((i + 1)) is ${answers[i]}, not ${expected[i]}"
done

# A script stops at its first failure.
printf '%s\n' 'expect frame > 0' 'expect map == Desert' 'state' >"$work/script.play"
status=0
"$playtest" "$work/script.play" >"$work/answers" 2>"$work/complaint" || status=$?
((status == 1)) || fail "A failed script ended with status $status."
(($(wc -l <"$work/answers") == 2)) || fail "A script went on past its failure: $(cat "$work/answers")"
grep -q 'line 2' "$work/complaint" || fail "The failed line is not named: $(cat "$work/complaint")"

# Options reach the game: the calendar, the screen and the data folder, which the end of input saves into.
mkdir "$work/data"
"$playtest" --clock 1000000000 --screen 720x1280 --data-dir "$work/data" >"$work/answers" <<'PLAY'
expect profile.lastLoginTime has 2001-09-0
tap 360 997
until inRun == true 5
PLAY
grep -q '"power":25' "$work/data/GameData" || fail "A tap by pixels on a larger screen started no saved run."
# A frame's time on the processor is part of its time on the clock.
perf=$("$playtest" <<<'perf 1')
for name in meanMs p99Ms maxMs cpuMeanMs cpuP99Ms cpuMaxMs drawCalls allocationsPerFrame meanMonsters; do
  [[ $perf == *"\"$name\": "* ]] || fail "perf answers no $name: $perf"
done
number() { grep -o "\"$1\": [0-9.e-]*" <<<"$perf" | cut -d' ' -f2; }
awk -v cpu="$(number cpuMeanMs)" -v wall="$(number meanMs)" 'BEGIN { exit !(cpu > 0 && cpu <= wall * 1.01) }' ||
  fail "perf's processor time is no part of its frame time: $perf"
echo "Answers, failures, exit status, options and frame costs hold."
