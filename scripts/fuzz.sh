#!/bin/sh
# Runs every fuzz target built by the fuzz preset for SECONDS each (default 5).
# Corpora grow in build/fuzz/corpus/<target>; seeds come from fuzz/seeds/<target>.
set -e
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-5}
found=0
for f in build/fuzz/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  found=1
  name=$(basename "$f")
  corpus=build/fuzz/corpus/$name
  mkdir -p "$corpus"
  seeds=""
  [ -d "fuzz/seeds/$name" ] && seeds="fuzz/seeds/$name"
  echo "== $name for ${SECONDS_EACH}s"
  mkdir -p build/fuzz/artifacts
  log=build/fuzz/$name.log
  if ! "$f" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix=build/fuzz/artifacts/ "$corpus" $seeds >"$log" 2>&1; then
    tail -40 "$log"
    echo "$name FAILED (input kept in build/fuzz/artifacts/)"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units' "$log" || true
done
[ "$found" = 1 ] || { echo "no fuzz targets built"; exit 1; }
