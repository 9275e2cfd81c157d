#!/bin/sh
# The windows from the keyboard alone, under a real X server and window
# manager (Xvfb on a display of its own, Openbox), driven by xdotool key
# presses and nothing else: Tab and the arrows reach a key of the keyboard
# picture, Enter opens its editor, Enter arms a field for a combination, Save
# and Apply; the macro manager records a word and hands it over; the profile
# manager makes profiles, loads one over a change and deletes it; the Report
# Rate header's ▼ opens its menu and sets a rate. Each ends in
# the files (korvexctl show) and the keyboard (korvexctl diff: it holds what
# keymap.bin holds) holding the result.
# Usage: keyboard_under_wm.sh KORVEX KORVEXCTL WORKDIR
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

fail() { echo "$*"; echo "--- korvex:"; cat "$WORK/korvex.log"; exit 1; }
ctl() { "$KORVEXCTL" --simulate --data-dir "$WORK/data" "$@"; }
find() { x11_window "$1" "$2" --onlyvisible; }
gone() {
  for i in $(seq 50); do xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0; sleep 0.1; done
  return 1
}
# closed TITLE: that window went and the main window has the keys again.
closed() {
  gone "$1" || return 1
  for i in $(seq 50); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$MAIN" ] && break; sleep 0.1; done
  sleep 0.3
}
# keys KEY...: each pressed and let go, a moment apart, to the focused window.
keys() { xdotool key --delay 50 "$@"; sleep 0.2; }
# tabs N: N presses of Tab.
tabs() { n=$1; while [ "$n" -gt 0 ]; do xdotool key Tab; n=$((n - 1)); done; sleep 0.1; }
# applied: Apply went through: the keyboard holds what keymap.bin holds.
applied() {
  for i in $(seq 50); do ctl diff 2>/dev/null | grep -q '^The keyboard holds what' && return 0; sleep 0.1; done
  ctl diff
  return 1
}

MAIN=$(find '^Korvex$' 1010x650) || fail "the main window never appeared"
for i in $(seq 50); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$MAIN" ] && break; sleep 0.1; done
[ "$(xdotool getactivewindow)" = "$MAIN" ] || fail "the main window did not get the focus"
sleep 0.5

# 1. The key editor on A, from the keyboard picture: Shift+Tab from nothing
# goes to Apply, then Close, Profile and the picture's first key, Esc; down
# twice and right to Q, down to A; Enter opens its editor.
keys shift+Tab shift+Tab shift+Tab shift+Tab Down Down Right Down Return
EDITOR=$(find '^Key assignment$' 326x280) || fail "Enter on the keyboard picture opened no key editor"
# Tab to Combine, Enter arms it, Ctrl+Shift+K held together is the combination;
# then Tab past the key list, Disable, Default and Cancel to Save.
keys Tab Return ctrl+shift+k
tabs 5
keys space
closed '^Key assignment$' || fail "Space on Save did not close the key editor"
ctl show "$WORK/data/keymap.bin" | grep -q "map A combo:LCtrl+LShift+K$" ||
  { ctl show "$WORK/data/keymap.bin"; fail "the combination typed did not reach keymap.bin"; }
# Back on A: Tab to Profile, Close, Apply; Space applies.
tabs 3
keys space
applied || fail "Apply from the keyboard did not reach the keyboard"
echo "key editor: A is Ctrl+Shift+K, on the keyboard"

# 2. The macro manager: Shift+Tab from Apply back to the Macro Manager button
# (Close, Profile, the picture, Report Rate and its header's ▼, Response Time
# and its ▼, Win Lock off and on, Game Mode off and on, their ▼); Space opens
# it on the macro list. New, then Start Recording three stops on; a word is
# typed; Pause stops; OK three stops on.
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab \
  shift+Tab shift+Tab shift+Tab space
MM=$(find '^Macro Manager$' 412x436) || fail "Space on Macro Manager opened no manager"
keys Tab space
tabs 3
keys space
keys h e l l o
keys Pause
tabs 3
keys space
closed '^Macro Manager$' || fail "Space on OK did not close the macro manager"
SHOWN=$(ctl macro show Macro_001 | grep -v '^#' | grep -v ' ms$' | tr -s ' ' | tr '\n' ',')
[ "$SHOWN" = "H dn,H up,E dn,E up,L dn,L up,L dn,L up,O dn,O up," ] ||
  fail "the macro holds $SHOWN, not the word typed"
# Apply: from the Macro Manager button on to Apply, thirteen stops.
tabs 13
keys space
applied || fail "the macro did not reach the keyboard"
echo "macro manager: Macro_001 is hello, on the keyboard"

# 3. The profile manager: Shift+Tab to Profile (Close on the way), Space opens
# it on its list; Tab to New, and Space twice makes two profiles of the state
# as it is; Tab on to Close. Then Win Lock on (Shift+Tab from Profile, past
# the picture, the report rate and the response time with their ▼) and Apply. The first profile loaded
# from the keyboard brings Win Lock off back: the list, Down to the profile,
# the Menu key, Down to Load, Enter, and the file chooser's Enter takes the
# profile itself. Delete: Tab to it, Space asks, Enter confirms.
keys shift+Tab shift+Tab space
PM=$(find '^Profile$' 264x636) || fail "Space on Profile opened no profile manager"
keys Tab space space
[ "$(ls "$WORK/data/Configure" | grep -c '\.bin$')" -eq 2 ] || fail "Space on New made no two profiles"
tabs 2
keys space
closed '^Profile$' || fail "Space on the close button did not close the profile manager"
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
tabs 9
keys space
applied || fail "Win Lock on did not reach the keyboard"
ctl show "$WORK/data/keymap.bin" | grep -q "Win lock: *on" || { ctl show "$WORK/data/keymap.bin"; fail "Win Lock on did not take"; }
keys shift+Tab shift+Tab space
PM=$(find '^Profile$' 264x636) || fail "the profile manager did not open again"
keys Down Menu Down Down Down Down Return
sleep 0.5
keys Return
sleep 0.5
ctl show "$WORK/data/keymap.bin" | grep -q "Win lock: *off" || { ctl show "$WORK/data/keymap.bin"; fail "Load did not bring the profile back"; }
keys Tab Tab space
sleep 0.3
keys Return
left() { ls "$WORK/data/Configure" | grep -c '\.bin$'; }
for i in $(seq 30); do [ "$(left)" -eq 1 ] && break; sleep 0.1; done
[ "$(left)" -eq 1 ] || fail "Delete from the keyboard deleted no profile"
tabs 1
keys space
closed '^Profile$' || fail "the profile manager did not close"
tabs 2
keys space
applied || fail "the loaded profile did not reach the keyboard"
echo "profile manager: two profiles made, one loaded over Win Lock on and deleted; the keyboard holds it"

# 4. The Report Rate header's ▼ (Shift+Tab from Apply past Close, Profile, the
# picture and the slider): Space opens its menu on 1000 Hz, Up to 500 Hz and
# Enter; Apply five stops on.
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
sleep 0.3
keys Up Return
tabs 5
keys space
applied || fail "the report rate chosen from the menu did not reach the keyboard"
ctl show "$WORK/data/keymap.bin" | grep -q "report rate: *500 Hz" ||
  { ctl show "$WORK/data/keymap.bin"; fail "the Report Rate menu did not set 500 Hz"; }
echo "report rate menu: 500 Hz, on the keyboard"
