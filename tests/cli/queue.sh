#!/bin/sh
# Two korvexctl runs at once on one data folder and one virtual keyboard queue
# on the data folder's lock instead of interleaving: every apply that reports
# success is what the keyboard and keymap.bin hold once both runs are done.
# The read beside each apply loses a data report and reads it again, so it
# outlasts the apply: run side by side, it would end last and put back the
# keyboard and keymap.bin it found, every round, not only when timing happens
# to line up. Rounds alternate the applied file and which run asks first.
# Usage: queue.sh KORVEXCTL WORKDIR [ROUNDS]
set -eu
CTL=$1
WORK=$2
# The runtime folder with_runtime_folder.sh made: short, so a socket in it fits.
RUN=${XDG_RUNTIME_DIR:?run this through tests/with_runtime_folder.sh}
ROUNDS=${3:-4}
rm -rf "$WORK" && mkdir -p "$WORK" "$RUN" && chmod 700 "$RUN"
export XDG_RUNTIME_DIR="$RUN"
k() { "$CTL" --simulate --data-dir "$WORK/data" "$@"; }
k read "$WORK/base.bin" >/dev/null
cp "$WORK/base.bin" "$WORK/data/keymap.bin"
k set effect=ripple brightness=11 >/dev/null && cp "$WORK/data/keymap.bin" "$WORK/A.bin"
cp "$WORK/base.bin" "$WORK/data/keymap.bin"
k set effect=radar brightness=37 >/dev/null && cp "$WORK/data/keymap.bin" "$WORK/B.bin"
# Nothing pending at the start, so the first round's read writes keymap.bin too.
cp "$WORK/base.bin" "$WORK/data/keymap.bin"
i=0
while [ $i -lt "$ROUNDS" ]; do
  i=$((i + 1))
  if [ $((i % 2)) -eq 0 ]; then F=A; else F=B; fi
  if [ $((i % 4)) -lt 2 ]; then
    k apply "$WORK/$F.bin" >"$WORK/apply.log" 2>&1 &
    APPLY=$!
    k --sim-faults lose-data=1 read >"$WORK/read.log" 2>&1 &
    READ=$!
  else
    k --sim-faults lose-data=1 read >"$WORK/read.log" 2>&1 &
    READ=$!
    k apply "$WORK/$F.bin" >"$WORK/apply.log" 2>&1 &
    APPLY=$!
  fi
  APPLY_RC=0; wait $APPLY || APPLY_RC=$?
  wait $READ || true
  [ "$APPLY_RC" -eq 0 ] || { echo "round $i: apply failed"; cat "$WORK/apply.log"; exit 1; }
  k diff "$WORK/$F.bin" >"$WORK/diff.log" 2>&1
  grep -q "holds what" "$WORK/diff.log" || { echo "round $i: the keyboard lost the apply of $F"; cat "$WORK/diff.log"; exit 1; }
  # The keyboard holds F, so keymap.bin must be F byte for byte.
  cmp -s "$WORK/$F.bin" "$WORK/data/keymap.bin" || { echo "round $i: keymap.bin is not what was applied ($F)"; exit 1; }
done
echo "$ROUNDS rounds: every reported apply stayed"
