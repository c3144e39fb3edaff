#!/usr/bin/env bash
# Makes the user's guide's pictures from the real program: a games folder
# with two games set up for two players, Kelvaro started on it on a private
# X server, and its three windows saved into docs/ (main-window.png,
# settings-dialog.png, name-dialog.png, and follow-front.png, the top of the
# main window with its two options). Installs what is missing and builds
# first. screenshots.sh [OUTPUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KELVARO_BUILD_DIR:-$root/build}
out=$(mkdir -p "${1:-$root/docs}" && cd "${1:-$root/docs}" && pwd)

bash "$root/scripts/setup.sh"
KELVARO_TARGET=kelvaro bash "$root/scripts/build.sh" "$build"

games=$(mktemp -d)
# shellcheck source=xvfb.sh
source "$root/scripts/xvfb.sh"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
start_xvfb
trap 'stop_xvfb; rm -rf "$games"' EXIT

# A game file: its lines as UTF-8 on stdin, written as CP932 with CR LF.
game_file() {
  sed 's/$/\r/' | iconv -f UTF-8 -t CP932 >"$games/$1.gmp"
}
# `count` lines: the texts given, then empty ones.
column() {
  local count=$1
  shift
  local i
  for ((i = 0; i < count; i++)); do
    if [ $# -gt 0 ]; then
      printf '%s\n' "$1"
      shift
    else
      printf '\n'
    fi
  done
}

# Two players, six buttons; the F-key switch keys. Player 1 plays type 1 on
# pad 0, player 2 type 2 on pad 1; type 3 is pad 0 with the buttons swapped.
{
  printf '%s\n' "Dragon Cave" 1 9 20 2 6 0
  rows=21  # players + 19
  column $rows "設定状況" "←" "↑" "→" "↓" "ジャンプ" "攻撃"
  column $rows "1P" "PAD 0←" "PAD 0↑" "PAD 0→" "PAD 0↓" "PAD 0-0" "PAD 0-1"
  column $rows "2P" "PAD 1←" "PAD 1↑" "PAD 1→" "PAD 1↓" "PAD 1-2" "PAD 1-3"
  column $rows "" "PAD 0←" "PAD 0↑" "PAD 0→" "PAD 0↓" "PAD 0-1" "PAD 0-0"
  for _ in 4 5 6 7 8 9; do column $rows; done
  printf '6\n'
  column 20 "←" "↑" "→" "↓" "ジャンプ" "攻撃"
  column 20 "←" "↑" "→" "↓" "Z" "X"
  column 20 "A" "W" "D" "S" "Q" "E"
  for _ in 3 4 5; do column 20; done
  printf '%s\n' "1P はパッド 1、2P はパッド 2。" "F3 で 1P のボタンを入れ替え。"
} | game_file "ドラゴン探検"

# A second game in the list: two players on the numpad switch keys.
{
  printf '%s\n' "" 1 9 20 2 4 2
  column 21 "設定状況" "←" "→" "回転" "落下"
  column 21 "1P&2P" "PAD 0←" "PAD 0→" "PAD 0-0" "PAD 0-1"
  for _ in 2 3 4 5 6 7 8 9; do column 21; done
  printf '6\n'
  column 20 "←" "→" "回転" "落下"
  column 20 "←" "→" "Z" "↓"
  column 20 "Numpad4" "Numpad6" "Numpad5" "Numpad2"
  for _ in 3 4 5; do column 20; done
} | game_file "パズル対戦"

printf '%s' "ドラゴン探検" | iconv -f UTF-8 -t CP932 >"$games/config.dat"

KELVARO_WINDOW_PICTURES="$out" timeout 60 "$build/app/kelvaro" --games-folder="$games"
echo "kelvaro: the guide's pictures are in $out"
