#!/usr/bin/env bash
# Two runs with one seed, played alike, end in the same state, to the last field; another seed ends elsewhere.
# Usage: same_seed_same_run.sh PLAYTEST
set -euo pipefail
playtest=$1

# The state of a fair player's run on GrassLand after three minutes, whatever they brought.
final_state() {
  "$playtest" --seed "$1" <<'PLAY' | tail -n 1
tap Panel_BattleWindow.newGameButton
until inRun == true 5
autopilot on
wait 120
spawn 9 60
wait 60
state
PLAY
}

first=$(final_state 7)
second=$(final_state 7)
other=$(final_state 8)
for state in "$first" "$other"; do
  if ! grep -q '"frame"' <<<"$state" || ! grep -q '"errors": 0, "exceptions": 0}$' <<<"$state"; then
    echo "The run did not end cleanly: $state" >&2
    exit 1
  fi
done
if [[ $first != "$second" ]]; then
  echo "Seed 7 played twice ended apart:" >&2
  diff <(tr ',' '\n' <<<"$first") <(tr ',' '\n' <<<"$second") >&2 || true
  exit 1
fi
if [[ $first == "$other" ]]; then
  echo "Seeds 7 and 8 ended alike, so the seed is not reaching the game: $first" >&2
  exit 1
fi
echo "Seed 7 ended alike twice: $(grep -o '"frame": [0-9]*' <<<"$first"), $(grep -o '"kills": [0-9]*' <<<"$first")"
