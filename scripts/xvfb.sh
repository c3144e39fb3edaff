# Sourced: start_xvfb [WxHxDEPTH] starts a private Xvfb (1280x1024x24 unless
# told) and exports DISPLAY; stop_xvfb stops it by its pid.
start_xvfb() {
  local screen=${1:-1280x1024x24}
  local n
  for n in $(seq 90 130); do
    [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] || break
  done
  Xvfb ":$n" -screen 0 "$screen" -noreset -nolisten tcp >/tmp/kelvaro-xvfb-$n.log 2>&1 &
  KELVARO_XVFB_PID=$!
  export DISPLAY=":$n"
  for _ in $(seq 1 50); do
    [ -e "/tmp/.X11-unix/X${n}" ] && return 0
    sleep 0.1
  done
  echo "Xvfb did not start" >&2
  return 1
}

stop_xvfb() {
  if [ -n "${KELVARO_XVFB_PID:-}" ]; then
    kill "$KELVARO_XVFB_PID" 2>/dev/null || true
    wait "$KELVARO_XVFB_PID" 2>/dev/null || true
    KELVARO_XVFB_PID=
  fi
}
