#!/bin/sh
# Drives the macro manager under a real X server and window manager (Xvfb +
# Openbox, xdotool): opens it from the main window, records keys typed through
# the X server (native keycodes, as a user's keyboard sends them; a held key
# repeated by the server counts once), opens and
# closes the event list's menu while recording (the Esc that closes it is no
# keystroke of the macro), checks that Esc and Enter never close the manager,
# and keeps the macro with OK; korvexctl then reads what MacroDefine.bin holds.
# Usage: macro_manager_under_wm.sh KORVEX KORVEXCTL WORKDIR
set -eu
KORVEX=$1
KORVEXCTL=$2
WORK=$3
# The runtime folder with_runtime_folder.sh made: short, so a socket in it fits.
RUN=${XDG_RUNTIME_DIR:?run this through tests/with_runtime_folder.sh}
. "$(dirname "$0")/x11_desktop.sh"
rm -rf "$WORK" && mkdir -p "$WORK/data" && chmod 700 "$WORK"
x11_start "$WORK"
export XDG_RUNTIME_DIR="$RUN"
"$KORVEX" --simulate --data-dir "$WORK/data" >"$WORK/korvex.log" 2>&1 &
STARTED="$! $STARTED"

find() { x11_window "$1" "$2" --onlyvisible; }
at() { xdotool mousemove --window "$1" "$2" "$3"; sleep 0.2; }
MAIN=$(find '^Korvex$' 1010x650) || { echo "the main window never appeared"; cat "$WORK/korvex.log"; exit 1; }
sleep 1
at "$MAIN" 100 352; xdotool click 1
MM=$(find '^Macro Manager$' 412x436) || { echo "the Macro Manager button opened no manager"; exit 1; }
sleep 0.5
[ "$(xdotool getactivewindow)" = "$MM" ] || { echo "the manager did not get the focus"; exit 1; }

at "$MM" 48 380; xdotool click 1     # New
at "$MM" 334 112; xdotool click 1    # Start Recording
xdotool key --delay 150 a b
xdotool keydown c; sleep 1; xdotool keyup c   # held: the server repeats it
at "$MM" 200 100; xdotool click 3    # the event list's menu, while recording
sleep 0.5
xdotool key Escape                   # closes the menu; its release is no keystroke
sleep 0.3
at "$MM" 334 112; xdotool click 1    # Stop Recording
xdotool key Escape Return            # neither closes the manager
sleep 0.3
find '^Macro Manager$' 412x436 >/dev/null || { echo "Esc or Enter closed the manager"; exit 1; }
at "$MM" 308 412; xdotool click 1    # OK
for i in $(seq 50); do
  xdotool search --onlyvisible --name '^Macro Manager$' >/dev/null 2>&1 || break
  sleep 0.1
done
SHOWN=$("$KORVEXCTL" --simulate --data-dir "$WORK/data" macro show Macro_001 | grep -v '^#' | grep -v ' ms$' | tr -s ' ' | tr '\n' ',')
echo "recorded: $SHOWN"
[ "$SHOWN" = "A dn,A up,B dn,B up,C dn,C up," ] || { echo "the macro holds something else than the keys typed"; exit 1; }
