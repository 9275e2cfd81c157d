#!/bin/sh
# One copy per user on the real keyboard; a copy on the virtual keyboard locks
# only that keyboard's memory file. A lock is held here as a running copy
# holds it: flock(2) on the lock file, by a process that lives on, so no
# timing is involved.
# Usage: instance_lock.sh KORVEX GUID WORKDIR
set -eu
KORVEX=$1
GUID=$2
WORK=$3
# The runtime folder with_runtime_folder.sh made: short, so a socket in it fits.
RUN=${XDG_RUNTIME_DIR:?run this through tests/with_runtime_folder.sh}
rm -rf "$WORK" && mkdir -p "$RUN" "$WORK/data"
chmod 700 "$RUN"
export XDG_RUNTIME_DIR="$RUN" QT_QPA_PLATFORM=offscreen
HOLDERS=""
trap 'kill $HOLDERS 2>/dev/null || true' EXIT
# Locks FILE in a process of its own; returns once the lock is held.
hold() {
    sh -c 'exec 9>>"$1" && flock 9 && exec sleep 120' sh "$1" &
    HOLDERS="$HOLDERS $!"
    while flock -n "$1" true; do sleep 0.01; done
}
shot() { "$KORVEX" --simulate="$1" --data-dir "$WORK/data" --screenshot "$WORK/shot.png" >"$WORK/out.log" 2>&1; }

# The real keyboard's copy is running: copies on virtual keyboards still start.
hold "$RUN/korvex-$GUID.lock"
shot "$WORK/a.bin" || { echo "a virtual keyboard copy was refused beside the real one"; cat "$WORK/out.log"; exit 1; }

# A copy already owns a.bin: a second one on a.bin is refused, one on b.bin is not.
hold "$WORK/a.bin.lock"
if shot "$WORK/a.bin"; then echo "a second copy on the same virtual keyboard started"; exit 1; fi
grep -q "The Profile is running." "$WORK/out.log" || { echo "no message for the refused copy"; cat "$WORK/out.log"; exit 1; }
shot "$WORK/b.bin" || { echo "a copy on another virtual keyboard was refused"; cat "$WORK/out.log"; exit 1; }
[ ! -e "$WORK/b.bin.lock" ] || { echo "b.bin's copy left its lock file behind"; exit 1; }

# The holders are gone, their lock files stay (as after a crash): they hold nothing.
kill $HOLDERS
wait 2>/dev/null || true
HOLDERS=""
[ -e "$WORK/a.bin.lock" ] || { echo "the test's own lock file is missing"; exit 1; }
shot "$WORK/a.bin" || { echo "a lock file without a holder refused a copy"; cat "$WORK/out.log"; exit 1; }
echo "locks as expected"
