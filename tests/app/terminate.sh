#!/bin/sh
# SIGTERM (logout) and SIGINT end the program the way the tray's Exit does:
# exit status 0, the link shut down and the virtual keyboard's memory saved.
# Usage: terminate.sh KORVEX WORKDIR
set -eu
KORVEX=$1
WORK=$2
# The runtime folder with_runtime_folder.sh made: short, so a socket in it fits.
RUN=${XDG_RUNTIME_DIR:?run this through tests/with_runtime_folder.sh}
for sig in TERM INT; do
  rm -rf "$WORK" && mkdir -p "$WORK" "$RUN" && chmod 700 "$RUN"
  XDG_RUNTIME_DIR="$RUN" QT_QPA_PLATFORM=offscreen "$KORVEX" --simulate --data-dir "$WORK" >"$WORK/log" 2>&1 &
  PID=$!
  for i in $(seq 100); do [ -f "$WORK/keymap.bin" ] && break; sleep 0.1; done
  sleep 1  # past the start-up read
  [ ! -f "$WORK/virtual-keyboard.bin" ] || { echo "the virtual keyboard was saved before the end"; exit 1; }
  kill -$sig $PID
  RC=0
  wait $PID || RC=$?
  [ "$RC" -eq 0 ] || { echo "SIG$sig: exit status $RC"; cat "$WORK/log"; exit 1; }
  [ -f "$WORK/virtual-keyboard.bin" ] || { echo "SIG$sig: the virtual keyboard's memory was not saved"; exit 1; }
done
echo "ended cleanly on SIGTERM and SIGINT"
