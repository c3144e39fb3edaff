#!/usr/bin/env bash
# Runs ../shared/peer-bench (Kelvaro beside qjoypad on one private Xvfb) with
# Kelvaro fed through bench/peerbench/evdev_feed.c, which costs it what a real
# pad's device file does. Extra arguments go to the harness as environment
# (e.g. BLOCKS=2 PRESSES=100).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
harness=${PEER_BENCH:-$root/../shared/peer-bench/run.sh}
[ -f "$harness" ] || { echo "kelvaro: no peer-bench harness at $harness" >&2; exit 1; }
bash scripts/peer-bench-prepare.sh
PROGRAMS="kelvaro-own qjoypad" KELVARO_BIN="$root/build/app/kelvaro" \
  KELVARO_OWN_PRELOAD="$root/build/bench/kelvaro_peerbench_feed.so" env "$@" bash "$harness"
