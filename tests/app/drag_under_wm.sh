#!/bin/sh
# Drags the main window by its background under a real window manager (Xvfb +
# Openbox, driven by xdotool) and checks that it stops where the button was
# released: a window manager that takes the move keeps the release to itself,
# and the window must not go on following the mouse afterwards.
# Usage: drag_under_wm.sh KORVEX WORKDIR
set -eu
KORVEX=$1
WORK=$2
# The runtime folder with_runtime_folder.sh made: short, so a socket in it fits.
RUN=${XDG_RUNTIME_DIR:?run this through tests/with_runtime_folder.sh}
. "$(dirname "$0")/x11_desktop.sh"
rm -rf "$WORK" && mkdir -p "$WORK/data"
x11_start "$WORK"
XDG_RUNTIME_DIR="$RUN" "$KORVEX" --simulate --data-dir "$WORK/data" >"$WORK/korvex.log" 2>&1 &
STARTED="$! $STARTED"
WIN=$(x11_window '^Korvex$' 1010x650) || { echo "the window never appeared"; cat "$WORK/korvex.log"; exit 1; }
sleep 1
pos() { xdotool getwindowgeometry "$WIN" | sed -n 's/ *Position: \([0-9]*,[0-9]*\).*/\1/p'; }
START=$(pos)
xdotool mousemove --window "$WIN" 600 520
sleep 0.3
xdotool mousedown 1
sleep 0.2
for i in 1 2 3 4 5; do xdotool mousemove_relative 10 10; sleep 0.1; done
xdotool mouseup 1
sleep 0.5
RELEASED=$(pos)
for i in 1 2 3 4 5; do xdotool mousemove_relative 20 0; sleep 0.1; done
sleep 0.5
AFTER=$(pos)
echo "start $START, at release $RELEASED, after moving on $AFTER"
[ "$RELEASED" != "$START" ] || { echo "the drag did not move the window"; exit 1; }
[ "$AFTER" = "$RELEASED" ] || { echo "the window kept following the mouse after the release"; exit 1; }
