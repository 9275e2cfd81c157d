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
# The runtime folder with_runtime_folder.sh made: short, so a socket in it fits.
RUN=${XDG_RUNTIME_DIR:?run this through tests/with_runtime_folder.sh}
. "$(dirname "$0")/x11_desktop.sh"
command -v xprop >/dev/null || { echo "xprop is not installed (scripts/deps.sh installs it)"; exit 1; }
rm -rf "$WORK" && mkdir -p "$WORK/data" "$RUN" && chmod 700 "$RUN"
x11_start "$WORK"
export XDG_RUNTIME_DIR="$RUN"
fail() { echo "$*"; echo "--- korvex:"; cat "$WORK/korvex.log"; exit 1; }
"$KORVEX" --simulate --data-dir "$WORK/data" --background >"$WORK/korvex.log" 2>&1 &
STARTED="$! $STARTED"
# state: the main window's WM_STATE (Normal, Iconic), "none" when it has none (withdrawn: hidden).
state() { xprop -id "$WIN" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p' | grep . || echo none; }
until_state() {
  for i in $(seq 100); do [ "$(state)" = "$1" ] && return 0; sleep 0.05; done
  return 1
}
WIN=$(x11_window '^Korvex$' 1010x650) || fail "the window was never made"
until_state Iconic || fail "started for a tray with none there, the window is $(state), not minimised"

mkfifo "$WORK/tray"
"$TRAY" <"$WORK/tray" >"$WORK/tray.log" 2>&1 &
TRAY_PID=$!
STARTED="$TRAY_PID $STARTED"
exec 4>"$WORK/tray"
for i in $(seq 100); do grep -q '^dock ' "$WORK/tray.log" && break; sleep 0.05; done
grep -q '^dock ' "$WORK/tray.log" || { cat "$WORK/tray.log"; fail "the tray came but no icon docked in it"; }

xdotool windowactivate --sync "$WIN" 2>/dev/null
until_state Normal || fail "the window did not come back from the taskbar"
xdotool mousemove --window "$WIN" 964 12 click 1
until_state none || fail "with a tray the minimise button left the window $(state)"

echo quit >&4
wait $TRAY_PID || true
until_state Iconic || fail "the tray went and the hidden window is $(state), not minimised"
echo "tray on X11: as expected"
