#!/usr/bin/env bash
# Measures what the running program costs while idle on a Wayland desktop
# (a private headless sway with XWayland): a game whose window title is set,
# and a Wayland-native terminal in front, so X names no window in front. Prints
# the share of one core used by the program, sway and XWayland, and how often
# the program's threads were switched out, over a number of seconds (default 10).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-10}
program="$root/build/app/kelvaro"
[ -x "$program" ] || KELVARO_TARGET=kelvaro bash scripts/build.sh build

source scripts/sway.sh
games=$(mktemp -d)
kelvaro=
terminal=
cleanup() {
  [ -z "$terminal" ] || kill "$terminal" 2>/dev/null || true
  [ -z "$kelvaro" ] || kill "$kelvaro" 2>/dev/null || true
  stop_sway
  rm -rf "$games"
}
trap cleanup EXIT
start_sway

# The game's window title, two players, two buttons.
printf 'Dragon Cave\r\n1\r\n9\r\n20\r\n2\r\n2\r\n0\r\n' >"$games/g.gmp"
printf 'g' >"$games/config.dat"
(cd "$games" && unset QT_QPA_PLATFORM && exec "$program" >/dev/null 2>&1) &
kelvaro=$!
wait_for 100 swaymsg "[pid=$kelvaro title=\"^Kelvaro\"] focus" >/dev/null ||
  { echo "the main window did not appear" >&2; exit 1; }
foot --title "Wayland terminal" sleep 3600 >/dev/null 2>&1 &
terminal=$!
wait_for 100 swaymsg '[app_id="foot" title="^Wayland terminal$"] focus' >/dev/null ||
  { echo "the terminal did not appear" >&2; exit 1; }
xwayland=$(pgrep -f "^Xwayland $DISPLAY " | head -1)
sleep 1

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Every time a thread of the process went to sleep or was put off the CPU.
switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }
hz=$(getconf CLK_TCK)
w0=$(switches "$kelvaro")
p0=$(ticks "$kelvaro")
s0=$(ticks "$KELVARO_SWAY_PID")
x0=$(ticks "$xwayland")
sleep "$seconds"
p1=$(ticks "$kelvaro")
w1=$(switches "$kelvaro")
s1=$(ticks "$KELVARO_SWAY_PID")
x1=$(ticks "$xwayland")
awk -v w=$((w1 - w0)) -v p=$((p1 - p0)) -v s=$((s1 - s0)) -v x=$((x1 - x0)) -v hz="$hz" -v t="$seconds" 'BEGIN {
  printf "kelvaro idle on sway, a Wayland window in front, %d s: %.2f %% of one core, %.1f context switches/s; sway %.2f %%, XWayland %.2f %%\n",
    t, 100 * p / hz / t, w / t, 100 * s / hz / t, 100 * x / hz / t
}'
