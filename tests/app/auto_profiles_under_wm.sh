#!/bin/sh
# Automatic profiles end to end under a real window manager (Xvfb + Openbox):
# two X programs with their own WM_CLASS, a rule for each naming a profile
# with its own effect, focus moved with xdotool windowactivate; each time the
# window switches the (virtual) keyboard, which korvexctl reads back.
# Usage: auto_profiles_under_wm.sh KORVEX KORVEXCTL WORKDIR
set -eu
KORVEX=$1
KORVEXCTL=$2
WORK=$3
command -v xmessage >/dev/null || { echo "xmessage is not installed (scripts/deps.sh installs it)"; exit 1; }
. "$(dirname "$0")/x11_desktop.sh"
rm -rf "$WORK" && mkdir -p "$WORK/data" "$WORK/runtime"
chmod 700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime"
# No session bus to find: without this, D-Bus would try to start one on the X server and wait.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/no-bus"
unset KORVEX_FOCUS_BACKEND
x11_start "$WORK" 1024x768

CTL="$KORVEXCTL --simulate --data-dir $WORK/data"
$CTL read >/dev/null
$CTL set effect=breathing >/dev/null && $CTL profile save Game >/dev/null
$CTL set effect=wave >/dev/null && $CTL profile save Work >/dev/null
$CTL auto add class:alpha Game >/dev/null
$CTL auto add class:beta Work >/dev/null
$CTL auto on >/dev/null

xmessage -name alpha "alpha" >/dev/null 2>&1 &
STARTED="$! $STARTED"
xmessage -name beta "beta" >/dev/null 2>&1 &
STARTED="$! $STARTED"
"$KORVEX" --simulate --data-dir "$WORK/data" --background >"$WORK/korvex.log" 2>&1 &
STARTED="$! $STARTED"
for i in $(seq 100); do
  $CTL auto status 2>/dev/null | grep -q "^in front now:" && break
  sleep 0.1
done
$CTL auto status | grep -q "^desktop: x11$" || { echo "the window does not watch X11"; $CTL auto status; exit 1; }

# The effect the keyboard holds now, read back through the window.
effect() {
  $CTL read "$WORK/keyboard.bin" >/dev/null 2>&1 && $CTL show "$WORK/keyboard.bin" | sed -n 's/^ *effect:* *//Ip' | head -1
}
follow() {  # CLASS PROFILE EFFECT
  w=$(xdotool search --classname "^$1\$" | head -1)
  [ -n "$w" ] || { echo "no window of class $1"; exit 1; }
  # The window manager may let a request pass (focus stealing rules), so
  # activation is asked again each second; the profile's Apply may still be
  # out when the active profile has changed, so the effect is waited for too.
  active=""; got=""
  for i in $(seq 100); do
    [ $((i % 10)) -eq 1 ] && xdotool windowactivate "$w" 2>/dev/null
    active=$($CTL profile active 2>/dev/null || true)
    if [ "$active" = "$2" ]; then
      got=$(effect)
      case "$got" in *$3*) echo "$1 in front: profile $2, effect $got"; return 0 ;; esac
    fi
    sleep 0.1
  done
  echo "$1 in front: the active profile is '$active' (not $2), the keyboard's effect '$got' (not $3)"
  $CTL auto status
  exit 1
}
for round in 1 2; do
  follow alpha Game Breathing
  follow beta Work Wave
done
