#!/usr/bin/env bash
# A copy of the baked assets with one file damaged at a time: the game must refuse to start, say so in one
# line that names the file, exit with a failure and leave the saved profile as it was. The playtest tool
# plays each case; the real game, copied beside the assets that it loads, plays those whose fault would
# otherwise show only on screen.
# Usage: damaged_install_test.sh OUTNUMBERED PLAYTEST ASSETS
set -euo pipefail
game=$1
playtest=$2
assets=$3
source "$(dirname "$0")/processes.sh"

half() { truncate -s $(($(stat -c %s "$1") / 2)) "$1"; }
# One byte in the middle of the file, turned over.
changed() {
  local at=$(($(stat -c %s "$1") / 2))
  local byte=$(od -An -tu1 -j "$at" -N1 "$1" | tr -d ' ')
  printf "\\$(printf %03o $((byte ^ 0xff)))" | dd of="$1" bs=1 seek="$at" conv=notrunc status=none
}
unclosed() { printf '\nrankUpgradeList: [\n' >>"$1"; }

# damage, file, what the line must name (the file itself by default), and whether the real game plays it
cases=(
  "unclosed Config/RankConfig.yaml"
  "half Config/MonsterConfig.yaml MonsterConfig.yaml"
  "half Fonts/Latin.ttf - game"
  "half Fonts/Thai.ttf"
  "changed Fonts/Japanese.otf"
  "half Atlas/MainUI.0.png - game"
  "changed Atlas/道具.0.png"
  "half Atlas/Battle.atlas"
  "half Config.bytes"
  "changed Config.bytes"
)

profile='{"gold": 777, "RankLevel": 3, "UnLockBigLevelRecord": [0]}'
cp "$game" "$work/outnumbered"
for entry in "${cases[@]}"; do
  read -r damage file named by_game <<<"$entry"
  [[ -z $named || $named == - ]] && named=$file
  rm -rf "$work/assets" "$work/data"
  cp -r "$assets" "$work/assets"
  mkdir "$work/data"
  printf '%s' "$profile" >"$work/data/GameData"
  "$damage" "$work/assets/$file"

  players=("$playtest --assets $work/assets")
  [[ -n $by_game ]] && players+=("env SDL_VIDEODRIVER=offscreen $work/outnumbered --size 270x480")
  for player in "${players[@]}"; do
    status=0
    $player --data-dir "$work/data" </dev/null >/dev/null 2>"$work/said" || status=$?
    said=$(grep -v -e '^ALSA lib' -e 'Playing without sound' "$work/said" || true)
    ((status != 0)) || fail "$(basename "${player%% *}") started with $file damaged by $damage."
    [[ $(wc -l <<<"$said") == 1 && $said == *"$named"* ]] || fail "With $file damaged by $damage: $said"
    [[ $(cat "$work/data/GameData") == "$profile" ]] || fail "With $file damaged, the profile was changed."
    echo "$damage $file: $said"
  done
done
