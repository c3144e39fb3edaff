#!/usr/bin/env bash
# Builds the Debian package of Kelvaro: package.sh [BUILD_DIR] (build-package
# by default). Installs what is missing first; prints where the .deb went.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-package}

bash "$root/scripts/setup.sh"
KELVARO_TARGET=kelvaro bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DKELVARO_BENCH=OFF
cpack --config "$build/CPackConfig.cmake" -B "$build/package" >/dev/null
ls "$build"/package/kelvaro_*.deb
