#!/usr/bin/env bash
# Builds Kelvaro and runs every test: the normal build with benchmark smoke runs,
# the Windows build with its tests under Wine, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the game-file fuzzer for
# a bounded time. Installs what is missing first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh

jobs=$(nproc)
fuzz_seconds=${KELVARO_FUZZ_SECONDS:-60}

# A private X server for the tests that need one; -noreset keeps key state
# when its last client leaves.
source scripts/xvfb.sh
source scripts/wine.sh
start_xvfb
trap 'stop_wine; stop_xvfb' EXIT

# Runs one ctest stage and adds its count to the total.
total=0
run_ctest() {
  local log
  log=$(mktemp)
  ctest "$@" 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]}
  local ran
  ran=$(sed -n 's/.*tests passed, [0-9]* tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -1)
  rm -f "$log"
  total=$((total + ${ran:-0}))
  return "$status"
}

echo "== format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

echo "== build"
bash scripts/build.sh build
echo "== tests"
run_ctest --test-dir build --output-on-failure -j "$jobs"

echo "== benchmark smoke runs"
for b in build/bench/kelvaro_bench_*; do
  [ -x "$b" ] || continue
  "$b" --smoke
done

echo "== Windows build and its tests under Wine (a fresh prefix on the same X server)"
started=$SECONDS
bash scripts/build-windows.sh --tests
built=$SECONDS
start_wine
run_ctest --test-dir build-windows --output-on-failure -j "$jobs"
stop_wine
padded=$SECONDS
# kelvaro.exe with an emulated pad: the host boots a prefix of its own inside
# umockdev's testbed, since Wine's pad driver must see the testbed from its
# start.
LANG=ja_JP.UTF-8 WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
  build/tests/umockdev/kelvaro_wine_pad_host build-windows/tests/e2e/win32/kelvaro_exe_tests.exe \
  --gtest_filter='KelvaroExePadTest.*'
total=$((total + 1))
echo "kelvaro: Windows cross-build $((built - started)) s, Wine set-up and tests" \
  "$((padded - built)) s, with a pad $((SECONDS - padded)) s"

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
bash scripts/build.sh build-asan -DKELVARO_SANITIZE=ON -DKELVARO_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzzing game files for ${fuzz_seconds}s"
CXX=clang++ bash scripts/build.sh build-fuzz -DKELVARO_FUZZ=ON -DKELVARO_GUI=OFF -DKELVARO_BENCH=OFF
run_ctest --test-dir build-fuzz --output-on-failure -R '^fuzz_' -j 1

echo "kelvaro: $total passed, 0 failed"
