#!/usr/bin/env bash
# Where a pad press goes, Kelvaro beside qjoypad: runs ../shared/peer-bench one
# mapper at a time (Kelvaro through bench/peerbench/evdev_feed.c, then qjoypad,
# ROUNDS times), records every process's system calls and task switches with perf
# for TRACE_SECONDS of pressing, and prints for each mapper the median time of each
# step of a press and the CPU per record of the mapper, the X server and the
# harness (scripts/press-trace-report.py says how). The harness does the same work
# for every mapper, so its own CPU is the yardstick that compares the mappers
# across the slow and fast spells of a shared virtual machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
harness=${PEER_BENCH:-$root/../shared/peer-bench/run.sh}
[ -f "$harness" ] || { echo "kelvaro: no peer-bench harness at $harness" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "kelvaro: tracing every process needs root" >&2; exit 1; }
bash scripts/peer-bench-prepare.sh linux-perf python3
ROUNDS=${ROUNDS:-3}
TRACE_SECONDS=${TRACE_SECONDS:-3}
DPY=${DPY:-87}
out=$(mktemp -d "${TMPDIR:-/tmp}/press-trace.XXXXXX")
trap 'rm -rf "$out"' EXIT
events=syscalls:sys_enter_write,syscalls:sys_enter_read,syscalls:sys_enter_writev
events+=,syscalls:sys_exit_epoll_wait,syscalls:sys_exit_recvmsg,sched:sched_switch

source scripts/peer-bench-one.sh

trace() {  # $1 program, $2 round
  local dir=$out/$1.$2
  mkdir -p "$dir"
  run_one_mapper "$dir" "$1" 2000 "$root/build/app/kelvaro"
  wait_for_records "$dir" "$1" 300
  perf record -q -a -e "$events" --exclude-perf -o "$dir/perf.data" -- sleep "$TRACE_SECONDS" >/dev/null 2>&1
  wait "$harness_pid" || { tail -5 "$dir/harness.log"; exit 1; }
  perf script -i "$dir/perf.data" -F comm,pid,tid,cpu,time,event,trace >"$dir/trace.txt" 2>/dev/null
  rm -rf "$dir"/peer-bench.* "$dir/perf.data"
}

for round in $(seq "$ROUNDS"); do
  for program in kelvaro-own qjoypad; do trace "$program" "$round"; done
done
python3 scripts/press-trace-report.py "$out"
