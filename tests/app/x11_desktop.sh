# Sourced by the window tests under a real X server and window manager: Xvfb
# and Openbox on a display of the test's own, stopped when the test ends with
# every process the test adds to STARTED (the last started is stopped first).
STARTED=""
trap 'kill $STARTED 2>/dev/null || true' EXIT

# x11_start WORKDIR FIRST: the display :FIRST + (pid % 100), with Openbox on it.
x11_start() {
  for tool in Xvfb openbox xdotool; do
    command -v $tool >/dev/null || { echo "$tool is not installed (scripts/deps.sh installs it)"; exit 1; }
  done
  DISPLAY_NUM=:$(( $2 + $$ % 100 ))
  Xvfb $DISPLAY_NUM -screen 0 1400x900x24 -nolisten tcp >"$1/xvfb.log" 2>&1 &
  STARTED="$!"
  export DISPLAY=$DISPLAY_NUM
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  for i in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >"$1/openbox.log" 2>&1 &
  STARTED="$! $STARTED"
  sleep 1
}

# x11_window TITLE SIZE [--onlyvisible]: the id of the window of that title and
# size ("1010x650"), waited for up to ten seconds.
x11_window() {
  for i in $(seq 100); do
    for w in $(xdotool search ${3:-} --name "$1" 2>/dev/null); do
      case $(xdotool getwindowgeometry "$w") in *"Geometry: $2"*) echo "$w"; return 0 ;; esac
    done
    sleep 0.1
  done
  return 1
}
