#!/bin/sh
# Plays a script, then its sequel in a second process on the same data folder: a player who quits and
# comes back. Usage: play_twice.sh PLAYTEST SCRIPT SEQUEL
set -e
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$1" --data-dir "$folder" "$2"
"$1" --data-dir "$folder" "$3"
