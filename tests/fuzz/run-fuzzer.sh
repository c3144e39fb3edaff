#!/usr/bin/env bash
# Runs a fuzzer for $KELVARO_FUZZ_SECONDS seconds (60 by default), seeded from
# the stored corpus: run-fuzzer.sh FUZZER WORK_DIR SEED_CORPUS_DIR.
# New inputs and crash reproducers go to WORK_DIR, never to the source tree.
set -euo pipefail
mkdir -p "$2/corpus" "$2/artifacts"
# Absolute paths: the fuzzer changes into a temporary folder for its files.
fuzzer=$(realpath "$1")
work=$(realpath "$2")
seeds=$(realpath "$3")
exec "$fuzzer" -max_total_time="${KELVARO_FUZZ_SECONDS:-60}" -max_len=8192 -timeout=30 \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds"
