#!/usr/bin/env bash
# Measures what the running kelvaro.exe costs while idle under Wine: the share
# of one core used by the program and by the Wine server that answers its
# calls, over a number of seconds (default 10), on a private X server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-10}
exe="$root/build-windows/app/kelvaro.exe"
[ -x "$exe" ] || bash scripts/build-windows.sh

source scripts/xvfb.sh
source scripts/wine.sh
games=$(mktemp -d)
program=
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  stop_wine
  stop_xvfb
  rm -rf "$games"
}
trap cleanup EXIT
start_xvfb
start_wine

(cd "$games" && exec wine "$exe" </dev/null >/dev/null 2>&1) &
program=$!
# The program's own Unix process carries its name; the first turns load the game.
for _ in $(seq 1 100); do
  [ -e "$games/config.dat" ] || ls "$games"/*.gmp >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 2
# The program's and the server's processes of this prefix (other Wines may run).
of_prefix() {
  local found= candidate
  for candidate in $(pgrep -f "$1"); do
    if tr '\0' '\n' <"/proc/$candidate/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
      found=$candidate
    fi
  done
  [ -n "$found" ] || { echo "no $1 of this prefix" >&2; exit 1; }
  echo "$found"
}
pid=$(of_prefix 'kelvaro\.exe')
server=$(of_prefix wineserver)

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
p0=$(ticks "$pid")
s0=$(ticks "$server")
sleep "$seconds"
p1=$(ticks "$pid")
s1=$(ticks "$server")
awk -v p=$((p1 - p0)) -v s=$((s1 - s0)) -v hz="$hz" -v t="$seconds" 'BEGIN {
  printf "kelvaro.exe idle: %.2f %% of one core; wineserver for it: %.2f %%\n", 100 * p / hz / t, 100 * s / hz / t
}'
