#!/usr/bin/env bash
# On a Wayland desktop (headless sway with XWayland, Qt's Wayland platform
# installed): F1 typed into Kelvaro's main window gives player 1 type 1, as
# the status row saved on close shows. Kelvaro reads keys from X, so this
# holds only while its windows are X windows.
# switch-key-into-main-window.sh PROGRAM SOURCE_DIR
set -euo pipefail
program=$1
root=$2
skipped=77

for tool in sway Xwayland swaymsg wtype xhost setpriv inotifywait; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool to run a Wayland desktop"; exit "$skipped"; }
done

source "$root/scripts/sway.sh"
games=$(mktemp -d)
kelvaro=
cleanup() {
  [ -z "$kelvaro" ] || kill "$kelvaro" 2>/dev/null || true
  stop_sway
  rm -rf "$games"
}
trap cleanup EXIT

fail() {
  echo "switch key on Wayland: $*" >&2
  [ ! -f "$games/kelvaro.log" ] || sed 's/^/  kelvaro: /' "$games/kelvaro.log" >&2
  exit 1
}

start_sway || fail "the Wayland desktop did not start"

# Two players, two buttons, F-keys as switch keys, nothing in the status row.
printf '\r\n1\r\n9\r\n20\r\n2\r\n2\r\n0\r\n' >"$games/g.gmp"
printf 'g' >"$games/config.dat"
# The first idle turn reads the game; a key pressed before that finds no player.
inotifywait -t 20 -e close_nowrite "$games/g.gmp" >/dev/null 2>"$games/watch.log" &
watch=$!
wait_for 50 grep -q 'Watches established' "$games/watch.log" || fail "could not watch the game file"
(cd "$games" && unset QT_QPA_PLATFORM && exec "$program" >"$games/kelvaro.log" 2>&1) &
kelvaro=$!

wait "$watch" || fail "the game was not read"
# The main window, in front.
wait_for 100 swaymsg "[pid=$kelvaro title=\"^Kelvaro\"] focus" >/dev/null ||
  fail "the main window did not appear: $(swaymsg -t get_tree | grep -o '"name": "[^"]*"' | tr '\n' ' ')"
# Only the program's windows are on this desktop.
shells=$(swaymsg -t get_tree | grep -o '"shell": "[a-z_]*"' | sort -u | tr '\n' ' ')

# Held long enough for an idle turn to see it down, as a finger would.
wtype -P F1 -s 500 -p F1

kill -TERM "$kelvaro"
wait_for 100 test ! -e "/proc/$kelvaro" || fail "did not end on SIGTERM"
status=0
wait "$kelvaro" || status=$?
kelvaro=
[ "$status" -eq 0 ] || fail "ended with status $status"
grep -q $'^1P\r$' "$games/g.gmp" || fail "F1 did not reach the status row (windows: $shells)"
echo "switch key on Wayland: F1 into the main window gave player 1 type 1 (windows: $shells)"
