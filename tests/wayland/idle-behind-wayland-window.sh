#!/usr/bin/env bash
# On a Wayland desktop, with a game whose window title is set and a
# Wayland-native window in front (X names no window in front): the program
# sleeps. Each loop turn would switch a thread out; a turn every millisecond
# was the fault, so the count over a second tells, with a wide margin.
# idle-behind-wayland-window.sh PROGRAM SOURCE_DIR
set -euo pipefail
# shellcheck source=program-on-sway.sh
source "$(dirname "$0")/program-on-sway.sh" "$@"
start_sway || fail "the Wayland desktop did not start"
command -v foot >/dev/null || fail "no foot for a Wayland window"

start_program $'Dragon Cave\r\n1\r\n9\r\n20\r\n2\r\n2\r\n0\r\n'
foot --title "Wayland terminal" sleep 60 >/dev/null 2>&1 &
terminal=$!
trap 'kill "$terminal" 2>/dev/null || true; cleanup' EXIT
wait_for 100 swaymsg '[app_id="foot" title="^Wayland terminal$"] focus' >/dev/null ||
  fail "the terminal did not come to the front"
# What the change of window wakes is done within this.
sleep 0.5

switches() { cat /proc/"$kelvaro"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }
before=$(switches)
sleep 1
woke=$(($(switches) - before))
[ "$woke" -lt 50 ] || fail "woke $woke times in a second with nothing to do"
echo "idle behind a Wayland window: $woke wake-ups in a second"
