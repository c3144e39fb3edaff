#!/usr/bin/env bash
# What the peer benchmark scripts need before they run ../shared/peer-bench: the
# project's packages, the packages given as arguments, and Kelvaro and its pad
# feed built in build/. The harness builds its own SDL shim for its other Kelvaro
# modes, so libsdl2-dev is installed here, not by setup.sh: Kelvaro does not use it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
missing=()
for p in libsdl2-dev "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
bash scripts/build.sh build >/dev/null
cmake --build build --target kelvaro kelvaro_peerbench_feed >/dev/null
