#!/bin/sh
# The tray on X11 under a real X server and window manager (Xvfb + Openbox,
# xdotool), on a private session bus with no StatusNotifier host: started
# for the tray with none there, the window is minimised, not hidden; an X11
# tray that comes later (korvex_x11_tray) gets the icon docked; the minimise
# button then hides the window into it; when the tray goes, the hidden window
# comes back minimised.
# Usage: dbus-run-session -- tray_under_wm.sh KORVEX X11TRAY WORKDIR
set -eu
KORVEX=$1
TRAY=$2
WORK=$3
for tool in Xvfb openbox xdotool xprop; do
  command -v $tool >/dev/null || { echo "$tool is not installed (scripts/deps.sh installs it)"; exit 1; }
done
rm -rf "$WORK" && mkdir -p "$WORK/data" "$WORK/run" && chmod 700 "$WORK/run"
DISPLAY_NUM=:$(( 300 + $$ % 100 ))
Xvfb $DISPLAY_NUM -screen 0 1400x900x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
KORVEX_PID=""; WM=""; TRAY_PID=""
cleanup() {
  exec 4>&- 2>/dev/null || true
  kill $KORVEX_PID $TRAY_PID $WM $XVFB 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$DISPLAY_NUM XDG_RUNTIME_DIR="$WORK/run"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
for i in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$WORK/openbox.log" 2>&1 &
WM=$!
sleep 0.5
fail() { echo "$*"; echo "--- korvex:"; cat "$WORK/korvex.log"; exit 1; }
"$KORVEX" --simulate --data-dir "$WORK/data" --background >"$WORK/korvex.log" 2>&1 &
KORVEX_PID=$!
# state: the main window's WM_STATE (Normal, Iconic), "none" when it has none (withdrawn: hidden).
WIN=""
state() { xprop -id "$WIN" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p' | grep . || echo none; }
until_state() {
  for i in $(seq 100); do [ "$(state)" = "$1" ] && return 0; sleep 0.05; done
  return 1
}
for i in $(seq 100); do
  for w in $(xdotool search --name '^Korvex$' 2>/dev/null); do
    case $(xdotool getwindowgeometry "$w") in *"Geometry: 1010x650"*) WIN=$w ;; esac
  done
  [ -n "$WIN" ] && break
  sleep 0.1
done
[ -n "$WIN" ] || fail "the window was never made"
until_state Iconic || fail "started for a tray with none there, the window is $(state), not minimised"

mkfifo "$WORK/tray"
"$TRAY" <"$WORK/tray" >"$WORK/tray.log" 2>&1 &
TRAY_PID=$!
exec 4>"$WORK/tray"
for i in $(seq 100); do grep -q '^dock ' "$WORK/tray.log" && break; sleep 0.05; done
grep -q '^dock ' "$WORK/tray.log" || { cat "$WORK/tray.log"; fail "the tray came but no icon docked in it"; }

xdotool windowactivate --sync "$WIN" 2>/dev/null
until_state Normal || fail "the window did not come back from the taskbar"
xdotool mousemove --window "$WIN" 964 12 click 1
until_state none || fail "with a tray the minimise button left the window $(state)"

echo quit >&4
wait $TRAY_PID || true
TRAY_PID=""
until_state Iconic || fail "the tray went and the hidden window is $(state), not minimised"
echo "tray on X11: as expected"
