#!/bin/sh
# The README's commands, run as written, in the order they stand, twice: as
# root on a machine without sudo (as a fresh Debian 12 used as root is), and
# as a user with sudo rights. Each time in a root of its own
# (scripts/private-root.sh, so what they install and write is gone
# afterwards), with a fresh HOME, on a desktop of their own (Xvfb and Openbox,
# tests/app/x11_desktop.sh) and a private session bus. The only keyboard there
# is the virtual one. Every command must end with status 0 within a minute,
# but for the few that keep running (the window, a watch), which must come up
# and still run when the next window starts or the README ends. The test
# command itself (scripts/test.sh, ctest) is left out: this test is part of
# it. What the README says the commands leave is checked too: where
# scripts/run.sh keeps its data (an earlier run's data in the build folder
# moved out of it), the installed package, the tour's profile in that same
# data folder.
# Usage: readme_commands.sh SOURCE_DIR   (needs root: exits 77, skipped, otherwise)
set -eu
SRC=$(cd "$1" && pwd -P)
ME="$SRC/tests/docs/readme_commands.sh"
USER_NAME=korvex-readme

case "${2:-}" in
  "")
    [ "$(id -u)" -eq 0 ] || { echo "needs root, for a root of its own; skipped"; exit 77; }
    cd "$SRC"
    for pass in root sudo; do
      echo "== as $pass"
      rc=0
      scripts/private-root.sh sh "$ME" "$SRC" --inside-$pass || rc=$?
      [ "$rc" -ne 75 ] || { echo "this machine cannot make a root of its own (mount namespaces, overlayfs); skipped"; exit 77; }
      [ "$rc" -eq 0 ] || exit "$rc"
    done
    exit 0 ;;
  --inside-root)
    # A fresh Debian 12 used as root has no sudo.
    rm -f /usr/bin/sudo /usr/local/bin/sudo
    exec dbus-run-session -- sh "$ME" "$SRC" --commands ;;
  --inside-sudo)
    command -v sudo >/dev/null || { echo "sudo is not installed (scripts/deps.sh installs it)"; exit 1; }
    useradd --create-home --user-group --shell /bin/sh "$USER_NAME"
    echo "$USER_NAME ALL=(ALL:ALL) NOPASSWD: ALL" >/etc/sudoers.d/korvex-readme
    chmod 0440 /etc/sudoers.d/korvex-readme
    # The user's own checkout (the root's overlay copies only the owner over), reachable
    # through its parents whatever their mode. Other tests write in the build folder
    # meanwhile: a file of theirs that is gone by its turn (a save's temporary file,
    # renamed) is no one's to hand over, and only that is let pass.
    errors=$(chown -R "$USER_NAME:" "$SRC" 2>&1) ||
      { printf '%s\n' "$errors" | grep -v ": No such file or directory\$" && exit 1 || true; }
    d=$(dirname "$SRC")
    while [ "$d" != / ]; do chmod o+x "$d"; d=$(dirname "$d"); done
    exec setpriv --reuid="$USER_NAME" --regid="$USER_NAME" --init-groups \
      env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="/home/$USER_NAME" USER="$USER_NAME" LOGNAME="$USER_NAME" \
      dbus-run-session -- sh "$ME" "$SRC" --commands ;;
  --commands) ;;
  *) echo "usage: readme_commands.sh SOURCE_DIR" >&2; exit 2 ;;
esac

WORK=$(mktemp -d /tmp/readme.XXXXXX)
mkdir -p "$WORK/home" "$WORK/run" && chmod 700 "$WORK/run"
. "$SRC/tests/app/x11_desktop.sh"
# /tmp is the machine's: the folder goes when the test ends, after what it started.
X11_CLEANUP='rm -rf "$WORK"'
x11_start "$WORK"
export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/run"
unset KORVEX_DATA_DIR XDG_DATA_HOME XDG_CONFIG_HOME XDG_CURRENT_DESKTOP KORVEX_FOCUS_BACKEND
DATA="$HOME/.local/share/korvex"
cd "$SRC"

# The commands: each indented line of a code block outside fenced blocks, with
# the heading it stands under.
awk '
  /^```/ { fenced = !fenced; prevblank = 0; next }
  fenced { next }
  /^#+ / { section = $0; sub(/^#+ /, "", section); incode = 0; prevblank = 0; next }
  /^    [^ ]/ && (prevblank || incode) { incode = 1; print section "\t" substr($0, 5); next }
  { incode = 0; prevblank = ($0 ~ /^[[:space:]]*$/) }
' README.md >"$WORK/commands"
[ -s "$WORK/commands" ] || { echo "no commands found in README.md"; exit 1; }

# An earlier scripts/run.sh kept its data in the build folder: it must not stay there.
printf '{}\n' >build/default/bin/settings.json

fail() { echo "README ($SECTION): $CMD"; echo "  $*"; [ ! -s "$WORK/out" ] || sed 's/^/  | /' "$WORK/out"; exit 1; }
# One shell for the whole README, as in a user's terminal: what a command
# exports holds for the commands after it.
export -p >"$WORK/env"
# terminal_bg COMMAND &: COMMAND in that terminal, in the background, $! its own pid.
terminal_bg() { exec sh -c '. "$1"; shift; eval "exec $*"' sh "$WORK/env" "$@" </dev/null; }
WINDOW=""
stop_window() {
  [ -n "$WINDOW" ] || return 0
  kill -0 "$WINDOW" 2>/dev/null || fail "the window this command started is gone"
  kill "$WINDOW"; wait "$WINDOW" 2>/dev/null || true
  WINDOW=""
}
# A window command must bring the window up; only one runs at a time (a second copy
# would show "The Profile is running." and wait for a person).
start_window() {
  stop_window
  terminal_bg "$CMD" >"$WORK/out" 2>&1 &
  WINDOW=$!
  STARTED="$WINDOW $STARTED"
  x11_window '^Korvex$' 1010x650 >/dev/null || fail "the window did not come up"
}

ran=0
T=$(date +%s%N)
while IFS="$(printf '\t')" read -r SECTION CMD; do
  : >"$WORK/out"
  case "$CMD" in
    scripts/test.sh* | ctest\ *) echo "skipped (the test command, which runs this test): $CMD"; continue ;;
    scripts/run.sh* | */bin/korvex\ * | korvex\ *)
      echo "\$ $CMD   (the window)"
      start_window ;;
    *--watch*)
      echo "\$ $CMD   (keeps running)"
      terminal_bg "$CMD" >"$WORK/out" 2>&1 &
      WATCH=$!
      STARTED="$WATCH $STARTED"
      for i in $(seq 100); do [ -s "$WORK/out" ] && break; sleep 0.05; done
      kill -0 "$WATCH" 2>/dev/null || fail "it ended at once"
      [ -s "$WORK/out" ] || fail "it printed nothing"
      sed 's/^/  | /' "$WORK/out" ;;
    *)
      echo "\$ $CMD"
      rc=0
      timeout 60 sh -c '. "$1"; eval "$2" && export -p >"$1.new"' sh "$WORK/env" "$CMD" </dev/null >"$WORK/out" 2>&1 || rc=$?
      [ "$rc" -ne 124 ] || fail "did not end within a minute"
      [ "$rc" -eq 0 ] || fail "ended with status $rc"
      mv "$WORK/env.new" "$WORK/env" ;;
  esac
  ran=$((ran + 1))
  echo "  ($(( ($(date +%s%N) - T) / 1000000 )) ms)"; T=$(date +%s%N)
  # What the README says the command leaves.
  case "$CMD" in
    scripts/run.sh*)
      [ -f "$DATA/settings.json" ] && [ ! -e build/default/bin/settings.json ] &&
        grep -q "^Moved the data of an earlier scripts/run.sh from build/default/bin to $DATA" "$WORK/out" ||
        fail "an earlier run's data was not moved from build/default/bin to $DATA" ;;
    scripts/install.sh*)
      [ "$(dpkg-query -W -f='${db:Status-Status}' korvex 2>/dev/null)" = installed ] || fail "korvex is not installed"
      [ -x /usr/bin/korvexctl ] || fail "no /usr/bin/korvexctl" ;;
    *"profile save Game"*)
      [ -f "$DATA/Configure/Game.bin" ] || fail "the profile Game is not in $DATA, the window's data folder" ;;
  esac
done <"$WORK/commands"
stop_window
# The windows have saved the virtual keyboard's memory on the way out: in the data folder.
SECTION=end CMD="scripts/run.sh"
[ -s "$DATA/virtual-keyboard.bin" ] || fail "the virtual keyboard's memory is not in $DATA"
[ ! -e build/default/bin/virtual-keyboard.bin ] || fail "data was kept in build/default/bin"
echo "README: $ran commands ran as written"
