#!/usr/bin/env bash
# The instructions a pad press costs in user space, Kelvaro beside qjoypad: runs
# ../shared/peer-bench one mapper at a time with the mapper under valgrind's
# callgrind, zeroes its counts once presses flow, dumps them MEASURE_SECONDS later
# and prints the instructions per pad record. Counts, unlike the timings of a shared
# virtual machine, do not move with the machine's slow spells; what is left is the
# system calls, which scripts/press-trace.sh follows. The dumps stay in the folder
# printed, for callgrind_annotate.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
harness=${PEER_BENCH:-$root/../shared/peer-bench/run.sh}
[ -f "$harness" ] || { echo "kelvaro: no peer-bench harness at $harness" >&2; exit 1; }
bash scripts/peer-bench-prepare.sh valgrind qjoypad
MEASURE_SECONDS=${MEASURE_SECONDS:-10}
DPY=${DPY:-88}
out=$(mktemp -d "${TMPDIR:-/tmp}/press-instructions.XXXXXX")

# The harness starts Kelvaro from KELVARO_BIN and qjoypad from PATH: both go
# through callgrind, in the same process, so the harness's process id is theirs.
# The harness's own TMPDIR would hide their control pipes from callgrind_control.
mkdir -p "$out/bin"
vgdb=--vgdb-prefix=$out/vgdb
wrap() {  # $1 name, $2 dump prefix, $3 program
  printf '#!/bin/sh\nexec valgrind -q --tool=callgrind %s --callgrind-out-file=%s.%%p %s "$@"\n' \
    "$vgdb" "$2" "$3" >"$out/bin/$1"
  chmod +x "$out/bin/$1"
}
wrap kelvaro "$out/kelvaro-own" "$root/build/app/kelvaro"
wrap qjoypad "$out/qjoypad" "$(command -v qjoypad)"

source scripts/peer-bench-one.sh

measure() {  # $1 program
  local dir=$out/$1 pid from to dump
  mkdir -p "$dir"
  # Enough presses that the block outlasts the measurement at valgrind's pace.
  PATH="$out/bin:$PATH" run_one_mapper "$dir" "$1" 3000 "$out/bin/kelvaro"
  wait_for_records "$dir" "$1" 400
  pid=$(ps -o args= -C padbench | grep -o -- '--pid [0-9]*' | head -1 | cut -d' ' -f2)
  callgrind_control "$vgdb" -z "$pid" >/dev/null 2>&1
  from=$(records_read "$readlog")
  sleep "$MEASURE_SECONDS"
  callgrind_control "$vgdb" -d "$pid" >/dev/null 2>&1
  to=$(records_read "$readlog")
  wait "$harness_pid" || { tail -5 "$dir/harness.log" >&2; exit 1; }
  rm -rf "$dir"
  dump=$out/$1.$pid.1
  if [ ! -f "$dump" ] || [ "$to" -le "$from" ]; then
    echo "kelvaro: no counts for $1" >&2
    exit 1
  fi
  echo "$1: $(($(awk '/^summary:/ {print $2}' "$dump") / (to - from))) instructions" \
    "per pad record, over $((to - from)) records ($dump)"
}

for program in kelvaro-own qjoypad; do measure "$program"; done
