# Sourced: start_sway starts a private headless sway with XWayland, as a
# Wayland desktop for tests, and exports WAYLAND_DISPLAY, XDG_RUNTIME_DIR,
# SWAYSOCK and DISPLAY (XWayland's); stop_sway stops it by its pid. sway
# refuses to run as root, so root runs it as nobody and lets itself into
# XWayland. Every wait is bounded.

# Runs a command as the user sway runs as, in place of the shell with exec.
as_sway_user() {
  local as=()
  [ "$(id -u)" -ne 0 ] || as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  ${KELVARO_SWAY_EXEC:+exec} "${as[@]}" "$@"
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq 1 "$tenths"); do
    "$@" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

start_sway() {
  KELVARO_SWAY_DIR=$(mktemp -d /tmp/kelvaro-sway.XXXXXX)
  chmod 755 "$KELVARO_SWAY_DIR"
  local runtime=$KELVARO_SWAY_DIR/run
  mkdir -m 700 "$runtime"
  [ "$(id -u)" -ne 0 ] || chown 65534:65534 "$runtime"
  # XWayland from the start, so that its DISPLAY is known before any X client.
  printf 'xwayland force\noutput HEADLESS-1 resolution 1280x1024\n' >"$KELVARO_SWAY_DIR/config"
  (
    unset DISPLAY WAYLAND_DISPLAY
    export HOME=$KELVARO_SWAY_DIR XDG_RUNTIME_DIR=$runtime
    export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
    KELVARO_SWAY_EXEC=1 as_sway_user sway -c "$KELVARO_SWAY_DIR/config" >"$KELVARO_SWAY_DIR/sway.log" 2>&1
  ) &
  KELVARO_SWAY_PID=$!
  local ipc="$runtime/sway-ipc.*.$KELVARO_SWAY_PID.sock"
  if ! wait_for 100 compgen -G "$ipc" >/dev/null; then
    echo "sway did not start: $(tail -3 "$KELVARO_SWAY_DIR/sway.log")" >&2
    return 1
  fi
  SWAYSOCK=$(compgen -G "$ipc")
  export SWAYSOCK
  # The clients started here get a runtime folder of their own, as they would
  # in their own session, and find sway's socket by its full path.
  export WAYLAND_DISPLAY
  WAYLAND_DISPLAY=$(compgen -G "$runtime/wayland-*" | grep -v '\.lock$' | head -1)
  export XDG_RUNTIME_DIR=$KELVARO_SWAY_DIR/client-run
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # As a Wayland desktop session tells its programs.
  export XDG_SESSION_TYPE=wayland
  local display_file=$runtime/display
  swaymsg exec "printenv DISPLAY >$display_file" >/dev/null
  if ! wait_for 100 test -s "$display_file"; then
    echo "XWayland did not start under sway" >&2
    return 1
  fi
  DISPLAY=$(cat "$display_file")
  export DISPLAY
  if ! wait_for 100 as_sway_user xhost +si:localuser:"$(id -un)" >/dev/null; then
    echo "XWayland did not let $(id -un) in" >&2
    return 1
  fi
  # A seat without a keyboard loses focus and keys: a virtual keyboard stays on
  # it for the whole run, and other virtual keyboards type.
  wtype -s 3600000 &
  KELVARO_SWAY_KEYBOARD_PID=$!
}

stop_sway() {
  if [ -n "${KELVARO_SWAY_KEYBOARD_PID:-}" ]; then
    kill "$KELVARO_SWAY_KEYBOARD_PID" 2>/dev/null || true
    wait "$KELVARO_SWAY_KEYBOARD_PID" 2>/dev/null || true
    KELVARO_SWAY_KEYBOARD_PID=
  fi
  if [ -n "${KELVARO_SWAY_PID:-}" ]; then
    kill "$KELVARO_SWAY_PID" 2>/dev/null || true
    wait "$KELVARO_SWAY_PID" 2>/dev/null || true
    KELVARO_SWAY_PID=
  fi
  if [ -n "${KELVARO_SWAY_DIR:-}" ]; then
    rm -rf "$KELVARO_SWAY_DIR"
    KELVARO_SWAY_DIR=
  fi
}
