#!/bin/sh
# Eight korvexctl runs at once on a data folder that does not exist yet: the
# first makes it, all of them queue on its lock, and every change reported
# saved is in keymap.bin once they are done.
# Usage: new_folder.sh KORVEXCTL WORKDIR [ROUNDS]
set -eu
CTL=$1
WORK=$2
# The runtime folder with_runtime_folder.sh made: short, so a socket in it fits.
RUN=${XDG_RUNTIME_DIR:?run this through tests/with_runtime_folder.sh}
ROUNDS=${3:-20}
rm -rf "$WORK" && mkdir -p "$WORK" "$RUN" && chmod 700 "$RUN"
export XDG_RUNTIME_DIR="$RUN"
KEYS="F1 F2 F3 F4 F5 F6 F7 F8"
i=0
while [ $i -lt "$ROUNDS" ]; do
  i=$((i + 1))
  rm -rf "$WORK/data"
  PIDS=""
  for K in $KEYS; do
    # No keyboard: each run only edits keymap.bin.
    "$CTL" --simulate="$WORK/kb.bin" --sim-faults unplug-after=0 --data-dir "$WORK/data" \
      map "$K" key:Home >"$WORK/$K.log" 2>&1 &
    PIDS="$PIDS $!"
  done
  for P in $PIDS; do wait "$P" || { echo "round $i: a run failed"; cat "$WORK"/F*.log; exit 1; }; done
  "$CTL" show "$WORK/data/keymap.bin" >"$WORK/show.log"
  for K in $KEYS; do
    grep -q "korvexctl map $K key:Home" "$WORK/show.log" || {
      echo "round $i: the change to $K was lost"; cat "$WORK/show.log"; exit 1; }
  done
done
echo "$ROUNDS rounds of 8 runs on a new data folder: no change lost"
