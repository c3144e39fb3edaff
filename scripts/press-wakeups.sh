#!/usr/bin/env bash
# How often a pad press wakes each mapper and what CPU it costs it, Kelvaro beside
# qjoypad: runs ../shared/peer-bench one mapper at a time (ROUNDS times each,
# alternating) and reads, over MEASURE_SECONDS of pressing, the main thread's
# voluntary task switches per pad record (1.000 when each record wakes it once)
# and the CPU per record of all its threads, from the scheduler's own count in
# nanoseconds (/proc/PID/task/*/schedstat), not the ticks of /proc/PID/stat.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
harness=${PEER_BENCH:-$root/../shared/peer-bench/run.sh}
[ -f "$harness" ] || { echo "kelvaro: no peer-bench harness at $harness" >&2; exit 1; }
bash scripts/peer-bench-prepare.sh qjoypad
ROUNDS=${ROUNDS:-3}
MEASURE_SECONDS=${MEASURE_SECONDS:-6}
DPY=${DPY:-89}
out=$(mktemp -d "${TMPDIR:-/tmp}/press-wakeups.XXXXXX")
trap 'rm -rf "$out"' EXIT

source scripts/peer-bench-one.sh

# voluntary switches of the main thread, then CPU nanoseconds of all threads
sample() {
  awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$1/task/$1/status"
  cat /proc/"$1"/task/*/schedstat | awk '{ns += $1} END {print ns}'
}

measure() {  # $1 program, $2 round
  local dir=$out/$1.$2 name=kelvaro pid before after from to
  [ "$1" = qjoypad ] && name=qjoypad
  mkdir -p "$dir"
  run_one_mapper "$dir" "$1" 3000 "$root/build/app/kelvaro"
  wait_for_records "$dir" "$1" 300
  pid=$(pgrep -n -x "$name")
  before=$(sample "$pid"); from=$(records_read "$readlog")
  sleep "$MEASURE_SECONDS"
  after=$(sample "$pid"); to=$(records_read "$readlog")
  wait "$harness_pid" || { tail -5 "$dir/harness.log" >&2; exit 1; }
  rm -rf "$dir"
  read -r -d '' b1 b2 <<<"$before" || true
  read -r -d '' a1 a2 <<<"$after" || true
  awk -v p="$1" -v r=$((to - from)) -v w=$((a1 - b1)) -v ns=$((a2 - b2)) 'BEGIN {
    printf "%-12s %5d records  %.3f wake-ups and %.1f us of CPU per record\n", p, r, w / r, ns / r / 1000 }'
}

for round in $(seq "$ROUNDS"); do
  for program in kelvaro-own qjoypad; do measure "$program" "$round"; done
done
