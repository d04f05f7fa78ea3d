#!/usr/bin/env bash
# The game saves on a small disk that is full: the save fails, the stored profile stays the old one whole,
# the game goes on, and once there is room again it saves. Needs root for the mount; skips without it.
# Usage: full_disk.sh PLAYTEST
set -euo pipefail
playtest=$1
disk=$(mktemp -d)
cleanup() {
  umount "$disk" 2>/dev/null || true
  rmdir "$disk"
}
trap cleanup EXIT
mount -t tmpfs -o size=256k tmpfs "$disk" 2>/dev/null || { echo "cannot mount a small disk here"; exit 77; }

# Plays standard input on the small disk, and prints the last state.
play() { "$playtest" --data-dir "$disk" | grep '"frame"' | tail -n 1; }
field() { grep -o "\"$1\": [0-9]*" | head -n 1 | grep -o '[0-9]*$'; }

# A run costs energy, so each play below leaves a different profile behind.
start_run=$'tap Panel_BattleWindow.newGameButton\nuntil inRun == true 5\nwait 1\ntap Panel_Game.pasueButton\nuntil timeScale == 0 1\ntap Panel_Pause.backBtn\nuntil inRun == false 5\nstate'

play <<<"$start_run" | field power | grep -qx 25 || { echo "the first run did not cost energy"; exit 1; }
cp "$disk/GameData" "$disk.old"
trap 'cleanup; rm -f "$disk.old"' EXIT

head -c 1M /dev/zero >"$disk/filler" 2>/dev/null || true
[[ $(df --output=avail "$disk" | tail -n 1) -eq 0 ]] || { echo "the disk is not full"; exit 1; }
full=$(play <<<"$start_run")
[[ $(field power <<<"$full") == 20 ]] || { echo "the run on a full disk did not start: $full"; exit 1; }
[[ $(field errors <<<"$full") == 0 ]] || { echo "errors before the save: $full"; exit 1; }
cmp -s "$disk/GameData" "$disk.old" || { echo "the save on a full disk changed the profile"; exit 1; }
[[ -z $(find "$disk" -name '.*draft*') ]] || { echo "a draft was left behind"; exit 1; }

# The old profile is read as it was, and with room again the next save is whole.
rm "$disk/filler"
play <<<'state' | field power | grep -qx 25 || { echo "the old profile was not read back"; exit 1; }
play <<<"$start_run" | field power | grep -qx 20 || { echo "the run after the full disk did not start"; exit 1; }
play <<<'state' | field power | grep -qx 20 || { echo "the save after the full disk was lost"; exit 1; }
echo "A full disk kept the old profile whole, and the game saved once there was room."
