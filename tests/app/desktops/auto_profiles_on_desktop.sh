#!/bin/sh
# Automatic profiles on a real desktop, run headless: X11 (Xvfb + Openbox),
# sway, GNOME Shell (with the program's extension installed for the test's
# user) or KWin. The same table of cases on each, with one desktop start:
#
#   1. the window runs with automatic profiles off; korvexctl adds rules by
#      app id (X11: WM_CLASS) and executable and turns them on: the watcher
#      starts at once and the keyboard follows two applications;
#   2. the rules change under the running window (korvexctl): by class (on
#      sway by app id: its Wayland windows carry no WM_CLASS) and bare;
#   3. the window starts again with the Automatic profiles window open; focus
#      goes to it between the applications, which changes nothing: the
#      keyboard follows the applications, "in front now" names them;
#   4. GNOME: the extension disabled (said, nothing followed) and enabled
#      again through the shell (followed at once, no new login); KWin: a
#      second copy runs beside the first and ends, the first follows all along;
#   5. korvexctl focus names the window in front.
#
# Each case checks the profile the keyboard (the virtual one) holds, read
# back through the window: its effect. Two applications: small GTK 4 windows
# (window.js) named alpha and beta; beta runs from an executable of its own
# (korvex-beta) and, on GNOME, has no .desktop file (the shell names it
# window:N; rules must still match it). Focus moves as each desktop allows a
# script: xdotool, swaymsg, the shell's Eval (unsafe mode, set by a test
# extension), a one-off KWin script.
#
# The desktop, the program and korvexctl run as an unprivileged user (GNOME
# Shell and KWin refuse root) on a private session bus, in a folder of the
# test's own (the logs are left in WORKDIR); the X server takes a free
# display (-displayfd), the compositors a socket name in the test's own
# runtime folder.
#
# With FIGURES=1 it then measures: focus change to the keyboard holding the
# profile (median of 10), and the switches for 20 focus changes in 2 s.
#
# Usage: auto_profiles_on_desktop.sh x11|sway|gnome|kwin KORVEX KORVEXCTL WORKDIR
set -eu
DESKTOP=$1
KORVEX=$2
KORVEXCTL=$3
WORK=$4
HERE=$(cd "$(dirname "$0")" && pwd)

need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/deps.sh installs it)"; exit 1; }
  done
}
need gjs dbus-run-session gdbus setpriv
case $DESKTOP in
  x11) need Xvfb openbox xdotool xprop ;;
  sway) need sway swaymsg ;;
  gnome) need gnome-shell gsettings ;;
  kwin) need kwin_wayland ;;
  *) echo "no such desktop: $DESKTOP"; exit 1 ;;
esac

# ---- as root: the same run as an unprivileged user, from copies it can read,
# in a folder of its own under /tmp (a checkout may lie where only root can
# enter, and a socket's path must stay short); its logs end up in WORKDIR.
if [ -z "${KORVEX_DESKTOP_INNER:-}" ]; then
  rm -rf "$WORK" && mkdir -p "$WORK"
  BOX=$(mktemp -d /tmp/korvex-desktop.XXXXXX)
  # The run's own processes may still be ending (a window saving as it quits):
  # the folder goes once they are gone, and its removal never decides the outcome.
  # The run itself (its shell, whose id it leaves in the folder) may outlive the
  # private session it was started in, were that ended from outside: it is
  # ended first, as it would otherwise go on without its folder.
  trap 'end_run; cp "$BOX"/*.log "$WORK/" 2>/dev/null || true; for i in $(seq 50); do rm -rf "$BOX" 2>/dev/null && break; sleep 0.1; done; true' EXIT
  end_run() {
    run=$(cat "$BOX/run.pid" 2>/dev/null) || return 0
    kill -0 "$run" 2>/dev/null || return 0
    echo "FAILED ($DESKTOP): the run's private session ended while the run went on; the run is ended"
    kill "$run" 2>/dev/null
    for i in $(seq 50); do kill -0 "$run" 2>/dev/null || return 0; sleep 0.1; done
  }
  mkdir -p "$BOX/bin" "$BOX/home" "$BOX/run" "$BOX/test"
  chmod 700 "$BOX/run"
  cp "$KORVEX" "$KORVEXCTL" "$BOX/bin/" && cp -r "$(dirname "$KORVEX")/png" "$BOX/bin/"
  # korvexctl's system module (its focus watchers), where korvexctl looks for it.
  mkdir -p "$BOX/lib" && cp -r "$(dirname "$KORVEXCTL")/../lib/korvex" "$BOX/lib/"
  cp -r "$HERE"/. "$BOX/test/"
  cp -r "$HERE/../../../data/gnome-extension" "$BOX/test/gnome-extension"
  AS=""
  if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$BOX"
    AS="setpriv --reuid=nobody --regid=nogroup --clear-groups"
  fi
  rc=0
  env -i PATH=/usr/bin:/bin HOME="$BOX/home" XDG_RUNTIME_DIR="$BOX/run" LANG=C.UTF-8 \
    KORVEX_DESKTOP_INNER=1 FIGURES="${FIGURES:-}" $AS dbus-run-session -- \
    sh "$BOX/test/auto_profiles_on_desktop.sh" "$DESKTOP" "$BOX/bin/korvex" "$BOX/bin/korvexctl" "$BOX" || rc=$?
  exit $rc
fi

# ---- the run itself, on the private session bus
echo $$ >"$WORK/run.pid"
RUN=$XDG_RUNTIME_DIR
CTL="$KORVEXCTL --simulate --data-dir $WORK/data"
STARTED=""
# Ends what the run started and waits (up to 5 s) until it has gone.
cleanup() {
  kill $STARTED 2>/dev/null || true
  for i in $(seq 50); do
    alive=""
    for p in $STARTED; do kill -0 "$p" 2>/dev/null && alive=1; done
    [ -z "$alive" ] && break
    sleep 0.1
  done
}
trap cleanup EXIT
trap 'exit 143' TERM
fail() {
  echo "FAILED ($DESKTOP): $*"
  echo "--- korvexctl auto status:"; $CTL auto status 2>&1 || true
  if [ "$DESKTOP" = kwin ]; then
    [ -z "${CTL2:-}" ] || { echo "--- second copy:"; $CTL2 auto status 2>&1 || true; }
    for f in "$RUN"/korvex-focus-*.js; do
      echo "--- $(basename "$f"): loaded $(gdbus call --session -d org.kde.KWin -o /Scripting -m org.kde.kwin.Scripting.isScriptLoaded "$(basename "$f" .js)")"
    done
  fi
  for f in "$WORK"/*.log; do echo "--- $(basename "$f"):"; tail -25 "$f"; done
  exit 1
}
waitfor() {  # TENTHS COMMAND...: true once COMMAND succeeds
  n=$1; shift
  for i in $(seq "$n"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
# Applications of the test: their own folder of .desktop files, GTK drawing without GL.
export XDG_DATA_HOME="$WORK/home/.local/share" XDG_CONFIG_HOME="$WORK/home/.config" GSK_RENDERER=cairo
export NO_AT_BRIDGE=1 GTK_A11Y=none
unset DISPLAY WAYLAND_DISPLAY
cp "$(readlink -f "$(command -v gjs)")" "$WORK/bin/korvex-beta"
APP_RULE=app:alpha; CLASS_RULE=class:beta; OWN_TITLE="Automatic profiles"

case $DESKTOP in
x11)
  # -noreset: the server would reset as its first client (the check below) leaves, and a client
  # that came meanwhile (Openbox) would be turned away.
  Xvfb -displayfd 5 -noreset -nolisten tcp -screen 0 1280x800x24 5>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  STARTED="$!"
  waitfor 100 test -s "$WORK/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -1 "$WORK/display")" GDK_BACKEND=x11 XDG_CURRENT_DESKTOP=openbox
  waitfor 100 xdotool getmouselocation || fail "the X server on $DISPLAY does not answer"
  openbox >"$WORK/openbox.log" 2>&1 &
  STARTED="$! $STARTED"
  # Openbox names itself on the root window once it manages the screen.
  waitfor 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "Openbox did not start"
  APP_RULE=class:alpha  # X11 windows have no app id
  focus() {  # NAME (a window's WM_CLASS instance, or this program's title)
    if [ "$1" = own ]; then w=$(xdotool search --onlyvisible --name "^$OWN_TITLE\$" | head -1)
    else w=$(xdotool search --onlyvisible --classname "^$1\$" | head -1); fi
    [ -n "$w" ] && xdotool windowactivate "$w"
  }
  ;;
sway)
  printf 'output HEADLESS-1 resolution 1280x800\ndefault_border none\n' >"$RUN/sway.conf"
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway -c "$RUN/sway.conf" \
    >"$WORK/sway.log" 2>&1 &
  STARTED="$!"
  waitfor 100 sh -c 'ls "$0"/sway-ipc.*.sock' "$RUN" || fail "sway did not start"
  export WAYLAND_DISPLAY=$(cd "$RUN" && ls wayland-* | grep -v lock | head -1) SWAYSOCK=$(ls "$RUN"/sway-ipc.*.sock)
  export XDG_CURRENT_DESKTOP=sway QT_QPA_PLATFORM=wayland
  CLASS_RULE=app:beta  # sway's Wayland windows have an app id and no WM_CLASS
  focus() {
    if [ "$1" = own ]; then swaymsg "[title=\"^$OWN_TITLE\$\"] focus" >/dev/null
    else swaymsg "[app_id=\"^$1\$\"] focus" >/dev/null; fi
  }
  ;;
gnome)
  # GNOME Shell wants logind on a system bus where systemd's seat folder exists.
  if [ -d /run/systemd/seats ] && [ ! -S /run/dbus/system_bus_socket ]; then
    dbus-daemon --session --nofork --print-address=5 5>"$WORK/system-bus" >"$WORK/system-bus.log" 2>&1 &
    STARTED="$!"
    waitfor 50 test -s "$WORK/system-bus" || fail "no system bus"
    export DBUS_SYSTEM_BUS_ADDRESS=$(head -1 "$WORK/system-bus")
  fi
  ext="$XDG_DATA_HOME/gnome-shell/extensions"
  mkdir -p "$ext" "$XDG_DATA_HOME/applications"
  cp -r "$WORK/test/gnome-extension/42" "$ext/focus@korvex.org"
  cp -r "$WORK/test/unsafe@korvex.test" "$ext/"
  # alpha has a .desktop file (the shell names it by it), beta has none.
  printf '[Desktop Entry]\nType=Application\nName=Alpha\nExec=gjs %s alpha\n' "$WORK/test/window.js" \
    >"$XDG_DATA_HOME/applications/alpha.desktop"
  gsettings set org.gnome.shell enabled-extensions "['unsafe@korvex.test']"
  export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=wayland
  gnome-shell --headless --wayland --no-x11 --virtual-monitor 1280x800 --wayland-display korvex-gnome \
    >"$WORK/gnome-shell.log" 2>&1 &
  STARTED="$! $STARTED"
  export WAYLAND_DISPLAY=korvex-gnome
  shell() { gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell -m "$@"; }
  waitfor 300 sh -c 'gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell -m org.gnome.Shell.Eval 1 | grep -q true' \
    || fail "GNOME Shell did not start (or Eval is refused)"
  shell org.gnome.Shell.Eval 'Main.overview.hide()' >/dev/null
  CLASS_RULE=class:beta
  focus() {
    if [ "$1" = own ]; then sel="w.get_title() === '$OWN_TITLE'"; else sel="w.get_wm_class() === '$1'"; fi
    shell org.gnome.Shell.Eval "const w = global.get_window_actors().map(a => a.meta_window).find(w => $sel); \
      if (w) w.activate(global.get_current_time()); !!w" | grep -q "true, 'true'"
  }
  ;;
kwin)
  # The installed binary asks for a capability a container refuses; a copy has none.
  cp "$(command -v kwin_wayland)" "$WORK/bin/kwin_wayland"
  "$WORK/bin/kwin_wayland" --virtual --no-lockscreen --socket korvex-kwin --width 1280 --height 800 \
    >"$WORK/kwin.log" 2>&1 &
  STARTED="$!"
  export WAYLAND_DISPLAY=korvex-kwin XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 QT_QPA_PLATFORM=wayland
  waitfor 100 gdbus introspect --session -d org.kde.KWin -o /Scripting || fail "KWin did not start"
  CLASS_RULE=class:beta
  n=0
  # A one-off script each time: KWin moves the focus for its own scripts. Run
  # through start(), which runs what is loaded and not running yet: KWin 5
  # numbers a new script by how many are loaded, so its /N may be another's.
  kn=0
  focus() {
    kn=$((kn + 1))
    if [ "$1" = own ]; then sel="c.caption == '$OWN_TITLE'"; else sel="c.resourceClass == '$1'"; fi
    printf 'var l = workspace.clientList();\nfor (var i = 0; i < l.length; ++i) { var c = l[i]; if (%s) workspace.activeClient = c; }\n' \
      "$sel" >"$RUN/focus-$kn.js"
    gdbus call --session -d org.kde.KWin -o /Scripting -m org.kde.kwin.Scripting.loadScript "$RUN/focus-$kn.js" \
      "korvex-test-$kn" | grep -q -v -- "-1" || return 1
    # start() runs it a moment later: the one before goes now.
    gdbus call --session -d org.kde.KWin -o /Scripting -m org.kde.kwin.Scripting.start >/dev/null
    gdbus call --session -d org.kde.KWin -o /Scripting -m org.kde.kwin.Scripting.unloadScript "korvex-test-$((kn - 1))" \
      >/dev/null
  }
  ;;
esac

gjs "$WORK/test/window.js" alpha >"$WORK/alpha.log" 2>&1 &
STARTED="$! $STARTED"
"$WORK/bin/korvex-beta" "$WORK/test/window.js" beta >"$WORK/beta.log" 2>&1 &
STARTED="$! $STARTED"
waitfor 100 focus alpha || fail "no alpha window to focus"
waitfor 100 focus beta || fail "no beta window to focus"

# ---- profiles told apart by their effect
$CTL read >/dev/null
$CTL set effect=breathing >/dev/null && $CTL profile save Game >/dev/null
$CTL set effect=wave >/dev/null && $CTL profile save Work >/dev/null

KORVEX_PID=""
start_window() {  # [--auto-profiles]
  "$KORVEX" --simulate --data-dir "$WORK/data" "$@" >>"$WORK/korvex.log" 2>&1 &
  KORVEX_PID=$!
  STARTED="$KORVEX_PID $STARTED"
  waitfor 100 sh -c "$CTL auto status | grep -q '^in front now:'" || fail "the window does not answer"
}
stop_window() {
  kill "$KORVEX_PID"; wait "$KORVEX_PID" 2>/dev/null || true
}
# The effect the keyboard holds, read back through the window.
effect() {
  $CTL read "$WORK/keyboard.bin" >/dev/null 2>&1 && $CTL show "$WORK/keyboard.bin" | sed -n 's/^ *effect:* *//Ip' | head -1
}
holds() {  # PROFILE EFFECT
  [ "$($CTL profile active 2>/dev/null)" = "$1" ] && case "$(effect)" in *$2*) true ;; *) false ;; esac
}
follow() {  # APP PROFILE EFFECT: APP comes to the front and the keyboard takes PROFILE
  # The table switches more often than the flap guard lets a person (five in 30 s): it starts afresh.
  $CTL auto resume >/dev/null
  focus "$1" || fail "cannot focus $1"
  # A request may be let pass while the desktop is busy: it is asked again each second.
  asked=1
  for i in $(seq 60); do
    holds "$2" "$3" && { echo "ok: $1 in front, the keyboard holds $2 ($3; focus asked $asked times)"; return 0; }
    [ $((i % 10)) -eq 0 ] && { focus "$1"; asked=$((asked + 1)); }
    sleep 0.1
  done
  fail "$1 in front: the keyboard holds '$($CTL profile active)' ($(effect)), not $2 ($3)"
}
status_says() {  # PATTERN
  waitfor 50 sh -c "$CTL auto status | grep -q -- \"\$0\"" "$1" || fail "auto status does not say: $1"
}

# 1. turned on under the running window, by app id (X11: class) and by executable
start_window
$CTL auto status | grep -q "^automatic profiles: off" || fail "automatic profiles are not off at first"
$CTL auto add "$APP_RULE" Game >/dev/null
$CTL auto add exe:korvex-beta Work >/dev/null
$CTL auto on >/dev/null
if [ "$DESKTOP" = gnome ]; then
  # Installed, not enabled yet: said; enabled as the Enable button does, and taken at once.
  status_says "^desktop: gnome (.*not enabled"
  shell org.gnome.Shell.Extensions.EnableExtension focus@korvex.org >/dev/null
fi
status_says "^desktop: $DESKTOP\$"
follow alpha Game Breathing
follow beta Work Wave
follow alpha Game Breathing

# 2. rules changed under the running window: by class (sway: app id) and bare
$CTL auto remove 2 >/dev/null && $CTL auto remove 1 >/dev/null
$CTL auto add "$CLASS_RULE" Game >/dev/null
$CTL auto add alpha Work >/dev/null
follow beta Game Breathing
follow alpha Work Wave

# 3. with the Automatic profiles window open, its own focus changes nothing
stop_window
start_window --auto-profiles
waitfor 100 focus own || fail "the Automatic profiles window did not open"
follow beta Game Breathing
focus own
status_says "^in front now: beta"
follow alpha Work Wave
focus own
status_says "^in front now: alpha"
follow beta Game Breathing

# 4. the desktop's own cases
case $DESKTOP in
gnome)
  shell org.gnome.Shell.Extensions.DisableExtension focus@korvex.org >/dev/null
  status_says "not watching: .*not enabled"
  shell org.gnome.Shell.Extensions.EnableExtension focus@korvex.org >/dev/null
  status_says "^automatic profiles: on\$"
  follow alpha Work Wave
  follow beta Game Breathing
  ;;
kwin)
  CTL2="$KORVEXCTL --simulate --data-dir $WORK/data2"
  $CTL2 read >/dev/null && $CTL2 set effect=static >/dev/null && $CTL2 profile save Other >/dev/null
  $CTL2 auto add alpha Other >/dev/null && $CTL2 auto on >/dev/null
  "$KORVEX" --simulate --data-dir "$WORK/data2" >"$WORK/korvex2.log" 2>&1 &
  SECOND=$!
  STARTED="$SECOND $STARTED"
  waitfor 100 sh -c "$CTL2 auto status | grep -q '^desktop: kwin\$'" || fail "the second copy does not watch KWin"
  # Its window comes to the front as it starts: the focus moves below come after that.
  waitfor 100 sh -c "$CTL2 focus | grep -q 'class=korvex'" || fail "the second copy's window: $($CTL2 focus 2>&1)"
  follow alpha Work Wave
  waitfor 50 sh -c "$CTL2 profile active | grep -q '^Other\$'" || fail "the second copy did not follow: $($CTL2 profile active)"
  follow beta Game Breathing
  kill "$SECOND"; wait "$SECOND" 2>/dev/null || true
  follow alpha Work Wave
  follow beta Game Breathing
  ;;
esac

# 5. what korvexctl sees in front
focus alpha
waitfor 50 sh -c "$CTL focus | grep -q 'class=.*alpha\|app=alpha'" || fail "korvexctl focus: $($CTL focus 2>&1)"
echo "ok: korvexctl focus: $($CTL focus)"

if [ -n "${FIGURES:-}" ]; then
  . "$WORK/test/figures.sh"
fi
echo "all cases passed on $DESKTOP"
