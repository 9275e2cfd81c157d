#!/bin/sh
# Runs every fuzz target built by the sanitize preset for SECONDS each (default 5).
# Corpora grow in build/sanitize/corpus/<target>; seeds come from fuzz/seeds/<target>
# (real files: keymap.bin and virtual keyboard memory read from the virtual
# keyboard, a MacroDefine.bin with 32 full macros, profiles, recorded wire logs).
# Each input may be as long as the file it stands for, plus the bytes a harness
# takes past the file's end. The targets run side by side, as many at a time as there are
# processors; a failing one's log ends the output.
set -e
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-5}
found=0
jobs=$(nproc)
running=0
failed=""
# Runs one target; its outcome is the file build/sanitize/<name>.rc.
run_one() {
  name=$1 f=$2 max_len=$3
  corpus=build/sanitize/corpus/$name
  mkdir -p "$corpus" build/sanitize/artifacts
  seeds=""
  [ -d "fuzz/seeds/$name" ] && seeds="fuzz/seeds/$name"
  log=build/sanitize/$name.log
  rc=0
  "$f" -max_total_time="$SECONDS_EACH" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix=build/sanitize/artifacts/ "$corpus" $seeds >"$log" 2>&1 || rc=$?
  echo $rc > "build/sanitize/$name.rc"
}
for f in build/sanitize/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  found=1
  name=$(basename "$f")
  case $name in
    # keymap.bin (206920) and an editor request after it
    fuzz_keymap) max_len=207432 ;;
    # a MacroDefine.bin of 4 records of 894 bytes (fuzz/MacroFuzzInput.h), 4096 bytes of commands, its length
    fuzz_macro_library) max_len=7675 ;;
    # the virtual keyboard's memory: the image (10060) and the firmware version
    fuzz_sim_state) max_len=10064 ;;
    # a whole profile and one byte more, so the "too long" path is reached
    fuzz_profile) max_len=206921 ;;
    # the keyboard's answers to a full read, with a byte per read that picks a timeout
    fuzz_reports) max_len=65536 ;;
    # one request line to the control socket, as long as the window takes
    fuzz_control_request) max_len=65536 ;;
    # an SDK client's bytes: a whole frame for every LED and a few requests around it
    fuzz_sdk_packets) max_len=8192 ;;
    *) max_len=4096 ;;
  esac
  echo "== $name for ${SECONDS_EACH}s (inputs up to $max_len bytes)"
  run_one "$name" "$f" "$max_len" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait; running=0; fi
done
wait
[ "$found" = 1 ] || { echo "no fuzz targets built"; exit 1; }
for f in build/sanitize/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  log=build/sanitize/$name.log
  if [ "$(cat "build/sanitize/$name.rc")" != 0 ]; then
    tail -40 "$log"
    echo "$name FAILED (input kept in build/sanitize/artifacts/)"
    failed="$failed $name"
    continue
  fi
  printf '%s: ' "$name"
  grep -E '^stat::number_of_executed_units' "$log" || echo
done
[ -z "$failed" ] || exit 1
