# Sourced by the window tests under a real X server and window manager: Xvfb
# and Openbox on a display of the test's own, stopped when the test ends with
# every process the test adds to STARTED (the last started is stopped first).
# The display is one Xvfb found free itself (-displayfd), never a guessed
# number, so a server another program runs is never reached; and a test whose
# Xvfb or Openbox is gone fails, saying so, whatever its own checks found.
# The server lets in only clients with the test's own cookie (XAUTHORITY in
# WORKDIR) and never resets: display numbers come free and are taken again
# within moments while other tests run, and a client of another test that
# still had this number (or of this test, once its server is gone) can
# neither act on the other's desktop nor, by leaving, reset the server and
# turn away the clients connecting then (Openbox, "Failed to open the display").
# X11_CLEANUP, when set, is run last (after what the test started is stopped).
STARTED=""
XVFB_PID=""
WM_PID=""
trap 'x11_end' EXIT

# x11_alive: true while this test's Xvfb and Openbox both run; otherwise says which is gone.
x11_alive() {
  if [ -n "$XVFB_PID" ] && ! kill -0 "$XVFB_PID" 2>/dev/null; then
    echo "this test's X server (Xvfb on $DISPLAY, pid $XVFB_PID) is gone; its log:" >&2
    cat "$X11_WORK/xvfb.log" >&2
    return 1
  fi
  if [ -n "$WM_PID" ] && ! kill -0 "$WM_PID" 2>/dev/null; then
    echo "this test's window manager (Openbox on $DISPLAY, pid $WM_PID) is gone; its log:" >&2
    cat "$X11_WORK/openbox.log" >&2
    return 1
  fi
}

x11_end() {
  rc=$?
  # A pass is a pass only on the test's own server.
  if [ "$rc" -eq 0 ] && ! x11_alive; then rc=1; fi
  kill $STARTED 2>/dev/null || true
  eval "${X11_CLEANUP:-}"
  exit "$rc"
}

# x11_start WORKDIR [SIZE]: Xvfb on a free display (SIZE "1400x900" unless
# given) with Openbox on it; DISPLAY is exported. Fails when either does not
# come up on that display.
x11_start() {
  for tool in Xvfb openbox xdotool xprop; do
    command -v $tool >/dev/null || { echo "$tool is not installed (scripts/deps.sh installs it)"; exit 1; }
  done
  X11_WORK=$1
  rm -f "$1/display"
  # One Xauthority entry for any display (family FamilyWild, no address, no
  # number) with a random MIT-MAGIC-COOKIE-1: the server reads it (-auth),
  # the test's clients send it.
  cookie=$(od -An -N16 -to1 /dev/urandom | tr -s ' ' '\n' | grep . | sed 's/^/\\/' | tr -d '\n')
  (umask 077 && printf "\\377\\377\\000\\000\\000\\000\\000\\022MIT-MAGIC-COOKIE-1\\000\\020$cookie" >"$1/xauthority")
  export XAUTHORITY="$1/xauthority"
  # Xvfb writes the number of the display it took, and a line feed, once it listens.
  Xvfb -displayfd 3 -noreset -auth "$XAUTHORITY" -screen 0 "${2:-1400x900}x24" -nolisten tcp 3>"$1/display" \
    >"$1/xvfb.log" 2>&1 &
  XVFB_PID=$!
  STARTED="$XVFB_PID"
  for i in $(seq 200); do
    grep -q '^[0-9][0-9]*$' "$1/display" 2>/dev/null && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  grep -q '^[0-9][0-9]*$' "$1/display" 2>/dev/null || {
    echo "Xvfb did not start"; cat "$1/xvfb.log"; exit 1; }
  export DISPLAY=":$(cat "$1/display")"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  openbox >"$1/openbox.log" 2>&1 &
  WM_PID=$!
  STARTED="$WM_PID $STARTED"
  # Openbox names itself on the root window once it manages the screen.
  for i in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    x11_alive || exit 1
    sleep 0.05
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || {
    echo "Openbox did not take $DISPLAY"; cat "$1/openbox.log"; exit 1; }
}

# x11_window TITLE SIZE [--onlyvisible]: the id of the window of that title and
# size ("1010x650"), waited for up to ten seconds.
x11_window() {
  for i in $(seq 100); do
    for w in $(xdotool search ${3:-} --name "$1" 2>/dev/null); do
      case $(xdotool getwindowgeometry "$w") in *"Geometry: $2"*) echo "$w"; return 0 ;; esac
    done
    x11_alive || return 1
    sleep 0.1
  done
  return 1
}
