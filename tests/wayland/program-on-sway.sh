# Sourced by the tests here, with the program and the source tree: the program
# in a scratch games folder on a private headless sway with XWayland, where Qt
# finds its Wayland platform (the set-up installs it, as Wayland desktops do).
# Sets $games and $kelvaro.
program=$1
root=$2

for tool in sway Xwayland swaymsg wtype xhost setpriv inotifywait; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool to run a Wayland desktop"; exit 77; }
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
  echo "$(basename "$0" .sh): $*" >&2
  [ ! -f "$games/kelvaro.log" ] || sed 's/^/  kelvaro: /' "$games/kelvaro.log" >&2
  exit 1
}

# Starts the program on the game file's bytes ($1) and returns once the game
# is read and the main window is in front.
start_program() {
  printf '%s' "$1" >"$games/g.gmp"
  printf 'g' >"$games/config.dat"
  # The first idle turn reads the game; a key pressed before that finds no player.
  inotifywait -t 20 -e close_nowrite "$games/g.gmp" >/dev/null 2>"$games/watch.log" &
  local watch=$!
  wait_for 50 grep -q 'Watches established' "$games/watch.log" || fail "could not watch the game file"
  (cd "$games" && unset QT_QPA_PLATFORM && exec "$program" >"$games/kelvaro.log" 2>&1) &
  kelvaro=$!
  wait "$watch" || fail "the game was not read"
  wait_for 100 swaymsg "[pid=$kelvaro title=\"^Kelvaro\"] focus" >/dev/null ||
    fail "the main window did not appear: $(swaymsg -t get_tree | grep -o '"name": "[^"]*"' | tr '\n' ' ')"
}

# The kinds of window on the desktop ("xwayland", "xdg_shell").
window_kinds() {
  swaymsg -t get_tree | grep -o '"shell": "[a-z_]*"' | cut -d'"' -f4 | sort -u | paste -sd' '
}

# Ends the program as the desktop does when the session ends; it saves first.
end_program() {
  kill -TERM "$kelvaro"
  wait_for 100 test ! -e "/proc/$kelvaro" || fail "did not end on SIGTERM"
  local status=0
  wait "$kelvaro" || status=$?
  kelvaro=
  [ "$status" -eq 0 ] || fail "ended with status $status"
}
