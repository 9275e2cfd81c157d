#!/bin/sh
# The window natively on Wayland: a headless sway (no screen, pixman
# renderer, run as an unprivileged user since it refuses root), the window on
# Qt's Wayland platform, a virtual pointer (korvex_wl_pointer) for clicks and
# drags and wtype for keys, on a private session bus. Checks the first paint,
# a drag by the background (the compositor's own move), each editor window
# opening over the main window and staying in front of it when the main window
# is clicked (the click refused), a key typed into the key editor reaching the
# working state, named keys and a combination from wtype stored as the keys
# they are, a macro recorded from typed keys, the Automatic profiles window
# working over the modal profile manager, the tray (none at start:
# shown with a hint; one that comes later brings the icon, with its tooltip
# and menu over StatusNotifier; hidden into it and shown from it), a second
# start, which says "The Profile is running." and leaves the first copy as it
# was, the window's own menu at the pointer, the Report Rate header's ▼ menu,
# and the tray menu's Exit. Leaves sway.png: the main window with
# the key editor open.
# Usage: dbus-run-session -- under_sway.sh KORVEX KORVEXCTL POINTER TRAYHOST WORKDIR
set -eu
KORVEX=$1
KORVEXCTL=$2
POINTER=$3
TRAYHOST=$4
WORK=$5
# The runtime folder with_runtime_folder.sh made: short, so a socket in it fits.
RUN=${XDG_RUNTIME_DIR:?run this through tests/with_runtime_folder.sh}
for tool in sway swaymsg wtype grim jq; do
  command -v $tool >/dev/null || { echo "$tool is not installed (scripts/deps.sh installs it)"; exit 1; }
done
rm -rf "$WORK" && mkdir -p "$WORK/data" "$RUN" && chmod 700 "$RUN"
RT=$(mktemp -d /tmp/rt-wayland.XXXXXX)
# The compositor's own folder holds its configuration too, so it needs no way into WORKDIR.
cat >"$RT/sway.conf" <<CONF
output HEADLESS-1 resolution 1400x900 position 0 0
default_border none
default_floating_border none
CONF
AS=""
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody:nogroup "$RT"
  AS="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi
SWAY=""; KORVEX_PID=""; POINTER_PID=""; TRAY_PID=""
cleanup() {
  exec 3>&- 4>&- 2>/dev/null || true
  kill $KORVEX_PID $TRAY_PID $POINTER_PID 2>/dev/null || true
  [ -z "$KORVEX_PID" ] || wait $KORVEX_PID 2>/dev/null || true
  kill $SWAY 2>/dev/null || true
  rm -rf "$RT"
}
trap cleanup EXIT
# It starts in its own folder too: WORKDIR may lie in a checkout the unprivileged user cannot enter.
(cd "$RT" && exec env -i PATH=/usr/bin:/bin HOME="$RT" XDG_RUNTIME_DIR="$RT" WLR_BACKENDS=headless WLR_RENDERER=pixman \
  WLR_LIBINPUT_NO_DEVICES=1 $AS sway -c "$RT/sway.conf") >"$WORK/sway.log" 2>&1 &
SWAY=$!
for i in $(seq 100); do
  [ -S "$RT/wayland-1" ] && ls "$RT"/sway-ipc.*.sock >/dev/null 2>&1 && break
  sleep 0.05
done
[ -S "$RT/wayland-1" ] || { echo "sway did not start"; cat "$WORK/sway.log"; exit 1; }
export WAYLAND_DISPLAY="$RT/wayland-1" SWAYSOCK=$(ls "$RT"/sway-ipc.*.sock) XDG_RUNTIME_DIR="$RUN"
export QT_QPA_PLATFORM=wayland XDG_CURRENT_DESKTOP=sway XDG_CONFIG_HOME="$WORK/config"
unset DISPLAY

mkfifo "$WORK/pointer"
"$POINTER" 1400 900 <"$WORK/pointer" >"$WORK/pointer.log" 2>&1 &
POINTER_PID=$!
exec 3>"$WORK/pointer"
"$KORVEX" --simulate --data-dir "$WORK/data" >"$WORK/korvex.log" 2>&1 &
KORVEX_PID=$!

fail() { echo "$*"; echo "--- korvex:"; cat "$WORK/korvex.log"; exit 1; }
# rect TITLE: "x y width height" of the window of that title, empty when there is none.
rect() {
  swaymsg -t get_tree | jq -r --arg t "$1" \
    'first(.. | objects | select(.pid? != null and .name == $t) | "\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)")'
}
# find TITLE SIZE: waits for that window at that size ("1010 650"); prints its rect.
find() {
  for i in $(seq 100); do
    r=$(rect "$1")
    case "$r" in *" $2") echo "$r"; return 0 ;; esac
    sleep 0.05
  done
  return 1
}
gone() {
  for i in $(seq 100); do [ -z "$(rect "$1")" ] && return 0; sleep 0.05; done
  return 1
}
# pointer LINE: the line to the virtual pointer; back once sway has taken it.
SENT=0
pointer() {
  echo "$1" >&3
  SENT=$((SENT + 1))
  for i in $(seq 1000); do [ "$(grep -c '^taken ' "$WORK/pointer.log")" -ge "$SENT" ] && return 0; sleep 0.005; done
  fail "sway did not take \"$1\" from the virtual pointer"
}
# at RECT X Y: the pointer to (X, Y) inside that window.
at() { set -- $1 "$2" "$3"; pointer "move $(( $1 + $5 )) $(( $2 + $6 ))"; sleep 0.1; }
click() { at "$1" "$2" "$3"; pointer down; pointer up; sleep 0.2; }
# over INNER OUTER: the first window lies on the second.
over() {
  set -- $1 $2
  [ "$1" -ge "$5" ] && [ "$2" -ge "$6" ] && [ $(( $1 + $3 )) -le $(( $5 + $7 )) ] && [ $(( $2 + $4 )) -le $(( $6 + $8 )) ]
}
overlaps() {
  set -- $1 $2
  [ "$1" -lt $(( $5 + $7 )) ] && [ "$5" -lt $(( $1 + $3 )) ] && [ "$2" -lt $(( $6 + $8 )) ] && [ "$6" -lt $(( $2 + $4 )) ]
}
focused() { swaymsg -t get_tree | jq -r 'first(.. | objects | select(.focused? == true) | .name)'; }
focused_pid() { swaymsg -t get_tree | jq -r 'first(.. | objects | select(.focused? == true) | .pid)'; }
# top: the floating window sway stacks on top of the others.
top() { swaymsg -t get_tree | jq -r 'last(.. | objects | select(.type? == "workspace") | .floating_nodes[] | .name)'; }
state() { "$KORVEXCTL" --simulate --data-dir "$WORK/data" show "$WORK/data/keymap.bin"; }
# in_front TITLE X Y OTHER: a click on the main window behind that open dialog,
# on the button at (X, Y) that would open the OTHER window, is refused: the
# dialog is back in front with the focus, and no OTHER window came.
# The click has happened once click returns (sway took it); the dialog is given
# up to five seconds to come back in front, however busy the machine.
in_front() {
  click "$MAIN" "$2" "$3"
  for i in $(seq 100); do [ "$(top)" = "$1" ] && [ "$(focused)" = "$1" ] && break; sleep 0.05; done
  [ "$(top)" = "$1" ] || fail "a click on the main window put it over the open $1 window"
  [ "$(focused)" = "$1" ] || fail "after a click on the main window the open $1 window has no focus"
  [ -z "$(rect "$4")" ] || fail "a click on the main window behind the open $1 window opened $4"
}
T0=$(date +%s%N)
MAIN=$(find Korvex "1010 650") || fail "the main window never appeared on sway"
echo "main window at $MAIN after $(( ($(date +%s%N) - T0) / 1000000 )) ms"

# First paint: what sway shows of the window is the window's picture, not an empty surface.
sleep 0.3
set -- $MAIN
grim -g "$1,$2 ${3}x$4" "$WORK/first.png"
# (an unpainted surface compresses to a few KiB, the painted window to about 100).
[ "$(stat -c %s "$WORK/first.png")" -gt 50000 ] || fail "the main window shows no painted picture"

# The key editor, from a click on A, over the main window; B typed into its key field is saved.
click "$MAIN" 360 291
EDITOR=$(find "Key assignment" "326 280") || fail "a click on A opened no key editor"
over "$EDITOR" "$MAIN" || fail "the key editor ($EDITOR) is not over the main window ($MAIN)"
[ "$(focused)" = "Key assignment" ] || fail "the key editor opened behind"
in_front "Key assignment" 54 619 Profile
EDITOR=$(find "Key assignment" "326 280") || fail "the key editor went away"
click "$EDITOR" 100 96
wtype -s 200 b
sleep 0.3
grim "$WORK/sway.png"
click "$EDITOR" 284 257
gone "Key assignment" || fail "Save did not close the key editor"
"$KORVEXCTL" --simulate --data-dir "$WORK/data" show "$WORK/data/keymap.bin" >"$WORK/keymap.txt"
grep -q "map A key:B" "$WORK/keymap.txt" || { cat "$WORK/keymap.txt"; fail "the key typed did not reach the working state"; }
# Named keys from wtype, whose keymap numbers its keys its own way (F5 comes
# at Esc's keycode), held together, and Ctrl sent only as a modifier with the
# pad's 1: each combination is stored as the keys it is.
for typed in "-P F5 -P Return -P Shift_R -p Shift_R -p Return -p F5|combo:F5+Enter+RShift" \
             "-M ctrl -k KP_1 -m ctrl|combo:LCtrl+1-num"; do
  keys=${typed%|*}; expected=${typed#*|}
  click "$MAIN" 360 291
  EDITOR=$(find "Key assignment" "326 280") || fail "a click on A opened no key editor"
  click "$EDITOR" 100 146
  wtype -s 200 $keys
  sleep 0.2
  click "$EDITOR" 284 257
  gone "Key assignment" || fail "Save did not close the key editor"
  state | grep -q "map A $expected\$" || { state | grep "map A"; fail "wtype $keys was not stored as $expected"; }
done

# The macro manager over the main window; keys typed while recording are the macro.
click "$MAIN" 100 352
MM=$(find "Macro Manager" "412 436") || fail "the Macro Manager button opened no manager"
over "$MM" "$MAIN" || fail "the macro manager ($MM) is not over the main window ($MAIN)"
in_front "Macro Manager" 54 619 Profile
MM=$(find "Macro Manager" "412 436") || fail "the macro manager went away"
click "$MM" 48 380   # New
click "$MM" 334 112  # Start Recording
wtype -s 200 -d 100 ab
sleep 0.3
click "$MM" 334 112  # Stop Recording
click "$MM" 308 412  # OK
gone "Macro Manager" || fail "OK did not close the macro manager"
SHOWN=$("$KORVEXCTL" --simulate --data-dir "$WORK/data" macro show Macro_001 | grep -v '^#' | grep -v ' ms$' | tr -s ' ' | tr '\n' ',')
echo "recorded: $SHOWN"
[ "$SHOWN" = "A dn,A up,B dn,B up," ] || fail "the macro holds something else than the keys typed"

# The profile manager over the main window.
click "$MAIN" 54 619
PM=$(find Profile "264 636") || fail "the Profile button opened no profile manager"
over "$PM" "$MAIN" || fail "the profile manager ($PM) is not over the main window ($MAIN)"
in_front Profile 100 352 "Macro Manager"
PM=$(find Profile "264 636") || fail "the profile manager went away"
# Its menu's "Automatic profiles..." (the last entry) opens a window that works
# over the modal manager: its first box ticks from the keyboard, Esc closes it.
at "$PM" 100 100
pointer rdown; pointer rup
sleep 0.3
wtype -s 200 -k Up -k Return
find "Automatic profiles" "560 460" >/dev/null || fail "the profile manager's menu opened no Automatic profiles window"
[ "$(top)" = "Automatic profiles" ] && [ "$(focused)" = "Automatic profiles" ] ||
  fail "the Automatic profiles window opened behind the profile manager"
wtype -s 200 -k space
sleep 0.3
"$KORVEXCTL" --simulate --data-dir "$WORK/data" auto status | grep -q "automatic profiles: on" ||
  fail "the Automatic profiles window over the profile manager took no key"
wtype -s 200 -k Escape
gone "Automatic profiles" || fail "Esc did not close the Automatic profiles window"
[ "$(focused)" = Profile ] || fail "the profile manager did not get the focus back"
click "$PM" 255 17
gone Profile || fail "the profile manager's close button did not close it"

# Drag by the background: the compositor moves it, and it stays where the button was released.
at "$MAIN" 600 520
pointer down
for i in 1 2 3 4 5; do set -- $MAIN; at "$MAIN" $(( 600 + 10 * i )) $(( 520 + 10 * i )); done
pointer up
sleep 0.3
RELEASED=$(rect Korvex)
pointer "move 1200 800"
sleep 0.3
AFTER=$(rect Korvex)
echo "drag: from $MAIN, released at $RELEASED, after moving on $AFTER"
[ "$RELEASED" != "$MAIN" ] || fail "the drag did not move the window"
[ "$AFTER" = "$RELEASED" ] || fail "the window kept following the pointer after the release"
MAIN=$RELEASED

# sway centres a dialog on the output, not on its parent (GNOME and Plasma centre
# it on the parent): after the drag the editor still opens in front, on the window.
click "$MAIN" 360 291
EDITOR=$(find "Key assignment" "326 280") || fail "after the drag a click on A opened no key editor"
overlaps "$EDITOR" "$MAIN" || fail "after the drag the key editor ($EDITOR) is off the main window ($MAIN)"
[ "$(focused)" = "Key assignment" ] || fail "the key editor opened behind"
click "$EDITOR" 230 257  # Cancel
gone "Key assignment" || fail "Cancel did not close the key editor"

# The window's own menu (a right click) opens at the pointer; its "Start with the session" works.
at "$MAIN" 600 520
pointer rdown; pointer rup
sleep 0.5
click "$MAIN" 690 560
for i in $(seq 40); do [ -f "$WORK/config/autostart/korvex.desktop" ] && break; sleep 0.05; done
[ -f "$WORK/config/autostart/korvex.desktop" ] || fail "the window menu's \"Start with the session\" wrote no autostart entry"

# The Report Rate header's ▼ opens its menu on the rate in effect (1000 Hz);
# Up and Enter in it choose 500 Hz, and Apply sends it. (The keys go in one
# wtype: a popup closes when wtype's keyboard goes away.)
click "$MAIN" 248 530
sleep 0.3
wtype -s 200 -k Up -k Return
sleep 0.3
click "$MAIN" 950 620
for i in $(seq 50); do state | grep -q "report rate: *500 Hz" && break; sleep 0.1; done
state | grep -q "report rate: *500 Hz" || { state; fail "the Report Rate header's menu did not set 500 Hz"; }

# No tray yet: the minimise button minimises (sway shows it on), hiding nothing.
click "$MAIN" 964 12
[ -n "$(rect Korvex)" ] || fail "without a tray the window was hidden"
# A tray comes: the icon registers with it; then the window hides into it and comes back from it.
mkfifo "$WORK/tray"
"$TRAYHOST" <"$WORK/tray" >"$WORK/tray.log" 2>&1 &
TRAY_PID=$!
exec 4>"$WORK/tray"
for i in $(seq 100); do grep -q '^item ' "$WORK/tray.log" && break; sleep 0.05; done
grep -q '^item ' "$WORK/tray.log" || fail "the tray came but no icon registered with it"
# Its tooltip and menu over StatusNotifier, as the panel reads them.
echo tooltip >&4
echo menu >&4
for i in $(seq 100); do grep -q '^menu Exit$' "$WORK/tray.log" && break; sleep 0.05; done
grep -q '^tooltip Korvex$' "$WORK/tray.log" || { cat "$WORK/tray.log"; fail "the tray icon's tooltip is not Korvex"; }
grep -q '^menu Start with the session$' "$WORK/tray.log" && grep -q '^menu Exit$' "$WORK/tray.log" ||
  { cat "$WORK/tray.log"; fail "the tray icon's menu lacks its entries"; }
click "$MAIN" 964 12
gone Korvex || fail "with a tray the minimise button did not hide the window"
echo activate >&4
MAIN=$(find Korvex "1010 650") || { cat "$WORK/tray.log"; fail "a click on the tray icon did not show the window"; }

# A second start: the box says so, the first copy stays as it was and in the back.
BEFORE=$(rect Korvex)
"$KORVEX" --simulate --data-dir "$WORK/data" >"$WORK/second.log" 2>&1 &
SECOND=$!
BOX=""
for i in $(seq 100); do
  BOX=$(swaymsg -t get_tree | jq -r --arg r "$BEFORE" 'first(.. | objects | select(.pid? != null and .name == "Korvex")
        | select("\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)" != $r) | .pid)')
  [ -n "$BOX" ] && break
  sleep 0.05
done
[ -n "$BOX" ] || fail "the second start showed no message"
sleep 0.3
grim "$WORK/second.png"
[ "$(rect Korvex)" = "$BEFORE" ] || fail "the first copy's window moved"
# Return once the box has the focus, and the second copy ends. Under load the
# box can be focused in sway's tree and still never hear the keys (the box
# stays open with its OK focused, the first copy's Qt says "Ignoring
# unexpected wl_keyboard.leave event" at each key; neither a Return again nor
# moving the focus away and back helped): then its OK is clicked, the pointer
# reaching the box whatever the keyboard focus is, and the run says so.
for i in $(seq 100); do [ "$(focused_pid)" = "$BOX" ] && break; sleep 0.05; done
[ "$(focused_pid)" = "$BOX" ] || fail "the second start's message has no focus"
wtype -s 200 -k Return
for i in $(seq 40); do kill -0 $SECOND 2>/dev/null || break; sleep 0.05; done
BOXRECT=$(swaymsg -t get_tree | jq -r --argjson p "$BOX" \
  'first(.. | objects | select(.pid? == $p) | "\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)")')
if kill -0 $SECOND 2>/dev/null && [ -n "$BOXRECT" ]; then
  set -- $BOXRECT
  click "$BOXRECT" $(( $3 - 51 )) $(( $4 - 24 ))  # OK, at the box's lower right
  echo "the second start's message did not hear Return; its OK was clicked"
fi
for i in $(seq 200); do kill -0 $SECOND 2>/dev/null || break; sleep 0.05; done
kill -0 $SECOND 2>/dev/null && { kill $SECOND; fail "the second copy did not end on Return or OK in its message"; }
wait $SECOND || fail "the second copy ended with status $?"
kill -0 $KORVEX_PID || fail "the first copy ended"
[ "$(rect Korvex)" = "$BEFORE" ] || fail "the first copy's window changed"

# The tray menu's Exit ends the program.
echo "click Exit" >&4
for i in $(seq 100); do kill -0 $KORVEX_PID 2>/dev/null || break; sleep 0.05; done
kill -0 $KORVEX_PID 2>/dev/null && { cat "$WORK/tray.log"; fail "the tray menu's Exit did not end the program"; }
wait $KORVEX_PID || fail "after the tray menu's Exit the program ended with status $?"
KORVEX_PID=""
# All of it happened on this test's own compositor.
kill -0 $SWAY 2>/dev/null || { cat "$WORK/sway.log"; fail "this test's sway (pid $SWAY) is gone"; }
echo "under sway: all as expected in $(( ($(date +%s%N) - T0) / 1000000 )) ms"
