#!/bin/sh
# One copy per user on the real keyboard; a copy on the virtual keyboard locks
# only that keyboard's memory file. A lock is held here by a live process (as
# QLockFile records it: pid, program name, host), so no timing is involved.
# Usage: instance_lock.sh KORVEX GUID WORKDIR
set -eu
KORVEX=$1
GUID=$2
WORK=$3
rm -rf "$WORK" && mkdir -p "$WORK/run" "$WORK/data"
chmod 700 "$WORK/run"
export XDG_RUNTIME_DIR="$WORK/run" QT_QPA_PLATFORM=offscreen
sleep 120 &
HOLDER=$!
trap 'kill $HOLDER 2>/dev/null || true' EXIT
hold() { printf '%s\nsleep\n%s\n' "$HOLDER" "$(hostname)" >"$1"; }
shot() { "$KORVEX" --simulate="$1" --data-dir "$WORK/data" --screenshot "$WORK/shot.png" >"$WORK/out.log" 2>&1; }

# The real keyboard's copy is running: copies on virtual keyboards still start.
hold "$WORK/run/korvex-$GUID.lock"
shot "$WORK/a.bin" || { echo "a virtual keyboard copy was refused beside the real one"; cat "$WORK/out.log"; exit 1; }

# A copy already owns a.bin: a second one on a.bin is refused, one on b.bin is not.
hold "$WORK/a.bin.lock"
if shot "$WORK/a.bin"; then echo "a second copy on the same virtual keyboard started"; exit 1; fi
grep -q "The Profile is running." "$WORK/out.log" || { echo "no message for the refused copy"; cat "$WORK/out.log"; exit 1; }
shot "$WORK/b.bin" || { echo "a copy on another virtual keyboard was refused"; cat "$WORK/out.log"; exit 1; }
echo "locks as expected"
