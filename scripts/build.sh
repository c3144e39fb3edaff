#!/usr/bin/env bash
# Configures and builds one build tree: build.sh DIR [cmake options...]
# With KELVARO_TARGET set, only that target (and what it needs) is built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
cmake --build "$dir" -j "$(nproc)" ${KELVARO_TARGET:+--target "$KELVARO_TARGET"}
