#!/usr/bin/env bash
# Runs a fuzzer for $KELVARO_FUZZ_SECONDS seconds (60 by default), seeded from
# the stored corpus and a large game file made here: run-fuzzer.sh FUZZER
# WORK_DIR SEED_CORPUS_DIR. New inputs and crash reproducers go to WORK_DIR,
# never to the source tree.
set -euo pipefail
mkdir -p "$2/corpus" "$2/artifacts" "$2/large-seed"
# Absolute paths: the fuzzer changes into a temporary folder for its files.
fuzzer=$(realpath "$1")
work=$(realpath "$2")
seeds=$(realpath "$3")
# Long lines and large counts need room: inputs up to 64 KiB. The large seed
# is a real game whose comment is one long line of double-byte characters
# (32,000 bytes, no line end) followed by 4,000 short lines.
max_len=65536
{
  cat "$seeds/worked-example.gmp"
  printf '\x82\xa0%.0s' $(seq 16000)
  printf 'pad 1\r\n%.0s' $(seq 4000)
} > "$work/large-seed/large.gmp"
exec "$fuzzer" -max_total_time="${KELVARO_FUZZ_SECONDS:-60}" -max_len="$max_len" -timeout=30 \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds" \
    "$work/large-seed"
