#!/bin/sh
# Drags the main window by its background under a real window manager (Xvfb +
# Openbox, driven by xdotool) and checks that it stops where the button was
# released: a window manager that takes the move keeps the release to itself,
# and the window must not go on following the mouse afterwards.
# Usage: drag_under_wm.sh KORVEX WORKDIR
set -eu
KORVEX=$1
WORK=$2
for tool in Xvfb openbox xdotool; do
  command -v $tool >/dev/null || { echo "$tool is not installed (scripts/deps.sh installs it)"; exit 1; }
done
rm -rf "$WORK" && mkdir -p "$WORK/data"
DISPLAY_NUM=:$(( 90 + $$ % 100 ))
Xvfb $DISPLAY_NUM -screen 0 1400x900x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
cleanup() { kill $KORVEX_PID $WM $XVFB 2>/dev/null || true; }
KORVEX_PID=""; WM=""
trap cleanup EXIT
export DISPLAY=$DISPLAY_NUM
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
for i in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$WORK/openbox.log" 2>&1 &
WM=$!
sleep 1
XDG_RUNTIME_DIR="$WORK" "$KORVEX" --simulate --data-dir "$WORK/data" >"$WORK/korvex.log" 2>&1 &
KORVEX_PID=$!
WIN=""
for i in $(seq 100); do
  for w in $(xdotool search --name '^Korvex$' 2>/dev/null); do
    case $(xdotool getwindowgeometry "$w") in *"Geometry: 1010x650"*) WIN=$w ;; esac
  done
  [ -n "$WIN" ] && break
  sleep 0.1
done
[ -n "$WIN" ] || { echo "the window never appeared"; cat "$WORK/korvex.log"; exit 1; }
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
