#!/bin/sh
# The window tests' X desktop (x11_desktop.sh) beside a server that is not
# theirs: another Xvfb with its own window manager already runs on the first
# free display. The tests' desktop takes a display of its own, its Openbox
# manages it, and the window comes up there and not on the other server. Then
# the desktop's server or window manager dies in the middle of a test that
# would otherwise pass: the test fails and names what is gone.
# Usage: x11_collision.sh KORVEX WORKDIR
set -eu
KORVEX=$1
WORK=$2
# The runtime folder with_runtime_folder.sh made: short, so a socket in it fits.
RUN=${XDG_RUNTIME_DIR:?run this through tests/with_runtime_folder.sh}
DESKTOP="$(cd "$(dirname "$0")" && pwd)/x11_desktop.sh"
for tool in Xvfb openbox xdotool xprop xdpyinfo; do
  command -v $tool >/dev/null || { echo "$tool is not installed (scripts/deps.sh installs it)"; exit 1; }
done
rm -rf "$WORK" && mkdir -p "$WORK/other" "$WORK/own" "$RUN" && chmod 700 "$RUN"
export XDG_RUNTIME_DIR="$RUN"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# The other program's server, on the lowest free display, which is where a
# second -displayfd server would go if it did not check.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$WORK/other/display" >"$WORK/other/xvfb.log" 2>&1 &
OTHER_X=$!
OTHER_WM=""
trap 'kill $OTHER_WM $OTHER_X 2>/dev/null || true' EXIT
for i in $(seq 200); do grep -q '^[0-9][0-9]*$' "$WORK/other/display" 2>/dev/null && break; sleep 0.05; done
OTHER=":$(cat "$WORK/other/display")"
[ "$OTHER" != ":" ] || { echo "the other Xvfb did not start"; cat "$WORK/other/xvfb.log"; exit 1; }
DISPLAY=$OTHER openbox >"$WORK/other/openbox.log" 2>&1 &
OTHER_WM=$!
for i in $(seq 200); do
  DISPLAY=$OTHER xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

# A test on the desktop, beside it: its own display, its own window manager, the window there.
cat >"$WORK/own/test.sh" <<EOF
set -eu
. "$DESKTOP"
x11_start "$WORK/own"
echo "display \$DISPLAY"
[ "\$DISPLAY" != "$OTHER" ] || { echo "took the other program's display $OTHER"; exit 1; }
xdpyinfo | grep -q 'dimensions: *1400x900 pixels' || { echo "\$DISPLAY is not this test's Xvfb"; exit 1; }
! grep -qi 'already running' "$WORK/own/openbox.log" || { echo "Openbox found another window manager"; exit 1; }
"$KORVEX" --simulate --data-dir "$WORK/own/data" >"$WORK/own/korvex.log" 2>&1 &
STARTED="\$! \$STARTED"
x11_window '^Korvex\$' 1010x650 >/dev/null || { echo "the window never appeared"; cat "$WORK/own/korvex.log"; exit 1; }
[ -z "\$(DISPLAY=$OTHER xdotool search --name '^Korvex\$' 2>/dev/null)" ] || { echo "the window came up on $OTHER"; exit 1; }
echo "the window is on \$DISPLAY"
EOF
sh "$WORK/own/test.sh" || { echo "beside another server, the desktop did not run on its own"; exit 1; }

# Its server or its window manager dies while a test that checks nothing else runs on: the test fails.
for gone in XVFB_PID WM_PID; do
  rm -rf "$WORK/dies" && mkdir -p "$WORK/dies"
  cat >"$WORK/dies/test.sh" <<EOF
set -eu
. "$DESKTOP"
x11_start "$WORK/dies"
kill \$$gone
while kill -0 \$$gone 2>/dev/null; do sleep 0.05; done
EOF
  rc=0
  sh "$WORK/dies/test.sh" >"$WORK/dies/out" 2>&1 || rc=$?
  [ "$rc" -ne 0 ] || { echo "with $gone killed, the test still passed"; cat "$WORK/dies/out"; exit 1; }
  grep -q "is gone" "$WORK/dies/out" || { echo "with $gone killed, the failure does not say what is gone:"; cat "$WORK/dies/out"; exit 1; }
  echo "$gone killed: $(grep 'is gone' "$WORK/dies/out")"
done
# The other program's server was left alone throughout.
kill -0 "$OTHER_X" && DISPLAY=$OTHER xdpyinfo | grep -q 'dimensions: *640x480 pixels' || {
  echo "the other program's server did not survive"; exit 1; }
echo "beside $OTHER: a display of its own, and a lost server or window manager fails the test"
