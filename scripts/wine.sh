# Sourced: runs Windows programs under Wine as on a Japanese Windows.
#   start_wine [LOCALE]  makes a fresh prefix (WINEPREFIX), starts a server
#               that stays until stop_wine, and exports LANG=ja_JP.UTF-8
#               (code page 932), or LOCALE (en_US.UTF-8: an English Windows).
#   stop_wine   ends that server, deletes the prefix and gives LANG back.
# Uses the X server in $DISPLAY (start it first: scripts/xvfb.sh).

# Wine takes its code page from the locale (932 from a Japanese one), which
# must exist: ensure_locale ja_JP.
ensure_locale() {
  locale -a 2>/dev/null | grep -qix "$1.utf8" && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i "$1" -f UTF-8 "$1.UTF-8"
}

start_wine() {
  local lang=${1:-ja_JP.UTF-8}
  ensure_locale "${lang%%.*}"
  KELVARO_SAVED_LOCALE=$(declare -p LANG LC_ALL LC_CTYPE 2>/dev/null || true)
  unset LC_ALL LC_CTYPE
  export LANG=$lang
  export WINEARCH=win64 WINEDEBUG=-all
  # No Mono or Gecko: nothing here needs .NET or HTML, and their installers would ask.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  KELVARO_WINEPREFIX=$(mktemp -d /tmp/kelvaro-wine.XXXXXX)
  export WINEPREFIX=$KELVARO_WINEPREFIX
  # A server started here, kept until stop_wine, with no pipe of the caller
  # open: one started by a test would hold ctest's output open and hang it.
  wine_step wineserver -p
  wine_step wine wineboot -i
  # Without a window manager every window waits for one; Wine's own desktop
  # window stands in for it.
  wine_step wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
  wine_step wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f
}

# One set-up step, tried a second time when it fails (a fresh prefix's first
# boot has failed now and then on a loaded machine); what it said is shown
# when the second try fails too.
wine_step() {
  local log="$KELVARO_WINEPREFIX.log"
  "$@" </dev/null >"$log" 2>&1 && { rm -f "$log"; return 0; }
  echo "kelvaro: '$*' failed under Wine; trying once more" >&2
  "$@" </dev/null >"$log" 2>&1 && { rm -f "$log"; return 0; }
  tail -20 "$log" >&2
  rm -f "$log"
  return 1
}

stop_wine() {
  if [ -n "${KELVARO_WINEPREFIX:-}" ]; then
    WINEPREFIX=$KELVARO_WINEPREFIX wineserver -k 2>/dev/null || true
    WINEPREFIX=$KELVARO_WINEPREFIX wineserver -w 2>/dev/null || true
    rm -rf "$KELVARO_WINEPREFIX"
    KELVARO_WINEPREFIX=
    unset LANG WINEPREFIX
    eval "${KELVARO_SAVED_LOCALE//declare -/declare -g}"
  fi
}
