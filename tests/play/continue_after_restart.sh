#!/usr/bin/env bash
# A run is paused and left for the menu; after the game has been quit and started anew on the same data folder
# it is continued, left and continued again. Each time it comes back with the same weapons, buffs, level and
# seconds. Usage: continue_after_restart.sh PLAYTEST
set -euo pipefail
playtest=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Plays standard input in the game on the shared data folder, and fails with the answers if a command failed.
play() {
  local answers
  answers=$("$playtest" --data-dir "$data") || { echo "$answers" >&2; return 1; }
  if grep -q '"ok": false' <<<"$answers"; then
    echo "$answers" >&2
    return 1
  fi
  echo "$answers"
}

# Expect lines for what a continued run must bring back, from the last state line of a play.
expectations() {
  local state
  state=$(grep '"frame"' | tail -n 1)
  grep -o '"countDown": [0-9]*' <<<"$state" | sed -E 's/^"countDown": /expect countDown == /'
  grep -o '"level": [0-9]*, "kills"' <<<"$state" | sed -E 's/^"level": ([0-9]*).*/expect level == \1/'
  grep -o '"weapons": \[[^]]*\]' <<<"$state" | sed -E 's/^"weapons": /expect weapons == /'
  grep -o '"buffData": \[[^]]*\]' <<<"$state" | sed -E 's/^"buffData": /expect profile.buffData == /'
}

first=$(play <<'PLAY'
tap Panel_BattleWindow.newGameButton
until inRun == true 5
expect profile.power == 25

# Three level-ups, each with its card taken, and a short walk.
xp 50
until windows has Panel_BuffChoose 2
wait 1
tap Panel_BuffChoose.chooseButtonList[0].chooseButton
until timeScale == 1 2
xp 70
until windows has Panel_BuffChoose 2
wait 1
tap Panel_BuffChoose.chooseButtonList[1].chooseButton
until timeScale == 1 2
xp 90
until windows has Panel_BuffChoose 2
wait 1
tap Panel_BuffChoose.chooseButtonList[2].chooseButton
until timeScale == 1 2
expect level == 4
stick 1 0.5
wait 4
stick 0 0

# The pause window stops the game, and the back key leaves it as it is.
tap Panel_Game.pasueButton
expect windows has Panel_Pause
expect timeScale == 0
key Escape down
key Escape up
wait 1
expect windows has Panel_Pause
expect timeScale == 0
tap Panel_Pause.continueBtn
expect windows lacks Panel_Pause
expect timeScale == 1
wait 2

tap Panel_Game.pasueButton
until timeScale == 0 1
state
tap Panel_Pause.backBtn
until windows has Panel_GameMainWindow 5
expect inRun == false
expect profile.WaveSecond > 0
expect errors == 0
expect exceptions == 0
PLAY
)
run=$(expectations <<<"$first")
[[ $(wc -l <<<"$run") == 4 ]] || { echo "The paused state lacks a field: $run" >&2; exit 1; }
echo "The paused run:"
echo "$run"

play >/dev/null <<PLAY
wait 1
tap Panel_BattleWindow.continueGameButton
until inRun == true 5
until windows lacks Panel_Loading 5
expect profile.power == 20
$run

tap Panel_Game.pasueButton
until timeScale == 0 1
tap Panel_Pause.backBtn
until windows has Panel_GameMainWindow 5
wait 1
tap Panel_BattleWindow.continueGameButton
until inRun == true 5
expect profile.power == 15
$run
expect errors == 0
expect exceptions == 0
PLAY
echo "Continued twice alike."
