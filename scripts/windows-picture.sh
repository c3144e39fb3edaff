#!/usr/bin/env bash
# Makes docs/windows-main-window.png: the Win32 main window as Wine draws it
# with Japanese texts, on a private X server, taken by the window tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/build-windows.sh
cmake --build build-windows -j "$(nproc)" --target kelvaro_win32_ui_tests

source scripts/xvfb.sh
source scripts/wine.sh
trap 'stop_wine; stop_xvfb' EXIT
start_xvfb
start_wine
picture="$root/docs/windows-main-window.png"
KELVARO_WINDOWS_PICTURE="$picture" wine build-windows/tests/ui/win32/kelvaro_win32_ui_tests.exe \
  --gtest_filter='MainWindowViewTest.StartUp*' </dev/null
echo "kelvaro: $picture"
