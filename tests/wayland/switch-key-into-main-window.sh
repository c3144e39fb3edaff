#!/usr/bin/env bash
# On a Wayland desktop: F1 typed into the program's main window gives player 1
# type 1, as the status row saved on close shows. The program reads keys from
# X, so this holds only while its windows are X windows.
# switch-key-into-main-window.sh PROGRAM SOURCE_DIR
set -euo pipefail
# shellcheck source=program-on-sway.sh
source "$(dirname "$0")/program-on-sway.sh" "$@"
start_sway || fail "the Wayland desktop did not start"

# Two players, two buttons, F-keys as switch keys, nothing in the status row.
start_program $'\r\n1\r\n9\r\n20\r\n2\r\n2\r\n0\r\n'
kinds=$(window_kinds)
# Each virtual keyboard brings its own keymap, which XWayland takes on with the
# first key; the second press comes on a settled keymap, as a real keyboard's
# always does. Held long enough for an idle turn to see it down.
wtype -P F1 -s 300 -p F1 -s 300 -P F1 -s 300 -p F1
end_program
grep -q $'^1P\r$' "$games/g.gmp" || fail "F1 did not reach the status row (windows: $kinds)"
echo "F1 typed into the main window gave player 1 type 1 (windows: $kinds)"
