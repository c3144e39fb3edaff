# shellcheck shell=bash
# Sourced by the scripts that watch one mapper at a time in ../shared/peer-bench
# (press-trace.sh, press-instructions.sh). Expects root, harness and DPY set.

# The number of records the mapper has read, from the harness's read log.
records_read() { od -An -t d8 -N 8 "$1" 2>/dev/null | tr -d ' ' || true; }

# run_one_mapper DIR PROGRAM PRESSES KELVARO: one block of the harness in the
# background, keeping its folder in DIR; sets harness_pid.
run_one_mapper() {
  TMPDIR=$1 KEEP=1 DPY=$DPY PROGRAMS=$2 BLOCKS=1 PRESSES=$3 IDLE=0.5 KELVARO_BIN=$4 \
    KELVARO_OWN_PRELOAD="$root/build/bench/kelvaro_peerbench_feed.so" \
    bash "$harness" >"$1/harness.log" 2>&1 &
  harness_pid=$!
}

# wait_for_records DIR PROGRAM COUNT: until the mapper has read COUNT records,
# past its start and the harness's first presses; sets readlog. Fails after two
# minutes (valgrind starts a mapper slowly).
wait_for_records() {
  for _ in $(seq 1200); do
    readlog=$(ls "$1"/peer-bench.*/"$2"/readlog 2>/dev/null || true)
    [ -n "$readlog" ] && [ "$(records_read "$readlog")" -ge "$3" ] 2>/dev/null && return 0
    sleep 0.1
  done
  echo "kelvaro: $2 never took $3 presses" >&2
  tail -5 "$1/harness.log" >&2
  return 1
}
