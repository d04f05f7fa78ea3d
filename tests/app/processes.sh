# Sourced by the tests that start games as processes: a scratch folder in $work, removed at the end with
# every process whose id is in $started, and two functions for the tests to use.
work=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$*" >&2
  exit 1
}

# Polls for up to the given seconds.
await() {
  local seconds=$1
  shift
  for ((tenths = 0; tenths < seconds * 10; ++tenths)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
