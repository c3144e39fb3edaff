#!/usr/bin/env bash
# Runs ../shared/peer-bench (Kelvaro beside qjoypad on one private Xvfb) with
# Kelvaro fed through bench/peerbench/evdev_feed.c, which costs it what a real
# pad's device file does. Extra arguments go to the harness as environment
# (e.g. BLOCKS=2 PRESSES=100). The harness builds its own SDL shim for its other Kelvaro
# modes, so libsdl2-dev is installed here, not by setup.sh: Kelvaro does not use it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
harness=${PEER_BENCH:-$root/../shared/peer-bench/run.sh}
[ -f "$harness" ] || { echo "kelvaro: no peer-bench harness at $harness" >&2; exit 1; }
bash scripts/setup.sh
if ! dpkg-query -W -f='${Status}' libsdl2-dev 2>/dev/null | grep -q 'install ok installed'; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends libsdl2-dev
fi
bash scripts/build.sh build >/dev/null
cmake --build build --target kelvaro kelvaro_peerbench_feed >/dev/null
PROGRAMS="kelvaro-own qjoypad" KELVARO_BIN="$root/build/app/kelvaro" \
  KELVARO_OWN_PRELOAD="$root/build/bench/kelvaro_peerbench_feed.so" env "$@" bash "$harness"
