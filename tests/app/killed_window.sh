#!/bin/sh
# The window's wire log grows line by line while the window runs, and the
# virtual keyboard keeps what it acknowledged as a keyboard does: a window
# killed after an Apply leaves the memory file holding what the keyboard took,
# so the next start reads the keyboard's real state.
# Usage: killed_window.sh KORVEX KORVEXCTL WORKDIR
set -eu
KORVEX=$1
CTL=$2
WORK=$3
# The runtime folder with_runtime_folder.sh made: short, so a socket in it fits.
RUN=${XDG_RUNTIME_DIR:?run this through tests/with_runtime_folder.sh}
rm -rf "$WORK" && mkdir -p "$WORK" "$RUN" && chmod 700 "$RUN"
export XDG_RUNTIME_DIR="$RUN"
QT_QPA_PLATFORM=offscreen "$KORVEX" --simulate="$WORK/kb.bin" --wire-log "$WORK/wire.log" \
  --data-dir "$WORK/data" >"$WORK/log" 2>&1 &
PID=$!
trap 'kill -9 $PID 2>/dev/null || true' EXIT
k() { "$CTL" --simulate="$WORK/kb.bin" --data-dir "$WORK/data" "$@"; }
# The window's control socket: from then on korvexctl hands its commands to the window.
for i in $(seq 100); do [ -n "$(find "$RUN" -type s 2>/dev/null)" ] && break; sleep 0.1; done
[ -n "$(find "$RUN" -type s)" ] || { echo "the window did not start"; cat "$WORK/log"; exit 1; }
for i in $(seq 100); do [ "$(wc -l <"$WORK/wire.log")" -gt 100 ] && break; sleep 0.1; done
LINES=$(wc -l <"$WORK/wire.log")
[ "$LINES" -gt 100 ] || { echo "the start-up read is not in the wire log while the window runs ($LINES lines)"; exit 1; }
tail -c 1 "$WORK/wire.log" | od -An -c | grep -q '\\n' || { echo "the wire log ends in half a line"; exit 1; }
# Refused while the window's start-up read is still out.
for i in $(seq 100); do k set --apply brightness=5 >"$WORK/apply.log" 2>&1 && break; sleep 0.1; done
grep -q "still being read" "$WORK/apply.log" && { echo "the window's read did not end"; exit 1; }
grep -qi "applied\|sent\|holds" "$WORK/apply.log" || { echo "the Apply through the window failed"; cat "$WORK/apply.log"; exit 1; }
AFTER=$(wc -l <"$WORK/wire.log")
[ "$AFTER" -gt "$LINES" ] || { echo "the Apply's reports did not reach the wire log while the window runs"; exit 1; }
# Killed without a word: nothing at its end writes anything.
kill -9 $PID
wait $PID 2>/dev/null || true
trap - EXIT
"$CTL" show "$WORK/kb.bin" | grep -Eq "brightness: +5 " || {
  echo "the killed window's keyboard forgot the brightness it took"; "$CTL" show "$WORK/kb.bin"; exit 1; }
# The next start reads the keyboard's real state: nothing is pending.
k diff | grep -q "holds what" || {
  echo "the next start found the keyboard and keymap.bin apart"; exit 1; }
echo "the wire log grew as the window ran; the killed window's keyboard kept what it took"
