#!/usr/bin/env bash
# Makes the pictures of the Win32 main window in docs/, as Wine draws it on a
# private X server, taken by the window tests:
#   windows-main-window.png          Japanese Windows, 100 %
#   windows-main-window-150.png      a 1920x1080 screen at 150 %: the work
#                                    area less a 48 px taskbar at that scale
#   windows-main-window-english.png  English Windows (LANG=en_US.UTF-8),
#                                    checking that the fonts have the glyphs
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/build-windows.sh
cmake --build build-windows -j "$(nproc)" --target kelvaro_win32_ui_tests

source scripts/xvfb.sh
source scripts/wine.sh
trap 'stop_wine; stop_xvfb' EXIT
start_xvfb 1920x1080x24

# take NAME: the main window's picture in docs/NAME, and the font check.
take() {
  KELVARO_WINDOWS_PICTURE="$root/docs/$1" wine build-windows/tests/ui/win32/kelvaro_win32_ui_tests.exe \
    --gtest_filter='MainWindowViewTest.StartUp*:WindowFontTest.*' </dev/null | grep '^kelvaro:' || true
  echo "kelvaro: docs/$1"
}

# Wine reads the desktop's size and dpi when its server starts.
restart_server() {
  wineserver -k
  wineserver -w
  wine_step wineserver -p
}

start_wine
take windows-main-window.png
wine_step wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1920x1008 /f
wine_step wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f
restart_server
take windows-main-window-150.png
stop_wine

start_wine en_US.UTF-8
take windows-main-window-english.png
