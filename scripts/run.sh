#!/usr/bin/env bash
# Runs Kelvaro: installs what is missing, builds, and starts it in the folder
# for game files (~/.local/share/kelvaro) on the desktop's display. Without a
# display it starts a private X server, saves a picture of the main window a
# few seconds after start, and runs until Ctrl-C, which closes Kelvaro the
# normal way (the game is saved).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KELVARO_BUILD_DIR:-$root/build}

bash "$root/scripts/setup.sh"
KELVARO_TARGET=kelvaro bash "$root/scripts/build.sh" "$build"

games="$HOME/.local/share/kelvaro"

display_reachable() {
  [ -n "${WAYLAND_DISPLAY:-}" ] && return 0
  [ -n "${DISPLAY:-}" ] && xset -q >/dev/null 2>&1
}

if ! display_reachable; then
  # shellcheck source=xvfb.sh
  source "$root/scripts/xvfb.sh"
  unset WAYLAND_DISPLAY
  # Its own process group, so Ctrl-C reaches Kelvaro but not the X server,
  # which must outlive Kelvaro's closing.
  set -m
  start_xvfb
  set +m
  trap stop_xvfb EXIT
  export KELVARO_SCREENSHOT="$games/kelvaro-main-window.png"
  echo "kelvaro: no display found, so it runs on a private X server (Xvfb, $DISPLAY); Ctrl-C ends it"
fi

# In the foreground, so Ctrl-C reaches Kelvaro, which closes the normal way.
"$build/app/kelvaro" --games-folder="$games"
