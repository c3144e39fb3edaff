#!/usr/bin/env bash
# Builds the Windows program kelvaro.exe with mingw-w64 in build-windows/ and
# packs it with its read-me into build-windows/kelvaro-windows-x64.zip.
# Installs what is missing first. With --tests it builds everything, tests
# included, for the test command, and packs nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh

dir=build-windows
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" > "$dir.configure.log" 2>&1 ||
  { cat "$dir.configure.log"; exit 1; }

if [ "${1:-}" = "--tests" ]; then
  cmake --build "$dir" -j "$(nproc)"
  exit 0
fi
cmake --build "$dir" -j "$(nproc)" --target kelvaro

# The zip: the program without its debugging data, and the read-me with
# Windows line ends (zip -l); the read-me is UTF-8 with a byte-order mark.
package=$(mktemp -d)
trap 'rm -rf "$package"' EXIT
mkdir "$package/Kelvaro"
x86_64-w64-mingw32-strip -o "$package/Kelvaro/kelvaro.exe" "$dir/app/kelvaro.exe"
cp packaging/windows/README.txt "$package/Kelvaro/README.txt"
zip="$root/$dir/kelvaro-windows-x64.zip"
rm -f "$zip"
(cd "$package" && zip -q -X "$zip" Kelvaro/kelvaro.exe && zip -q -X -l "$zip" Kelvaro/README.txt)
echo "kelvaro: $zip"
