#!/bin/sh
# Builds the configurator and starts it. With no Korvex keyboard plugged in it
# runs on the virtual keyboard, whose memory lives in the data folder
# (virtual-keyboard.bin) so settings survive between runs.
# The data folder is the installed program's, ${XDG_DATA_HOME:-~/.local/share}/korvex
# (KORVEX_DATA_DIR overrides it), never the build folder, which can be deleted.
# Installs what it needs on Debian 12 first. Extra arguments go to the program.
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
BIN=build/default/bin
DATA=${KORVEX_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/korvex}
# Earlier versions of this script kept the data beside the program: move it
# out of the build folder, unless the data folder has data of its own.
OLD_FILES="keymap.bin MacroDefine.bin Configure settings.json virtual-keyboard.bin .korvex-save.journal .korvex-unread.baseline"
has_data() {
  for f in $OLD_FILES; do [ -e "$1/$f" ] && return 0; done
  return 1
}
if [ "$(cd "$BIN" && pwd -P)" != "$(mkdir -p "$DATA" && cd "$DATA" && pwd -P)" ] && has_data "$BIN"; then
  if has_data "$DATA"; then
    echo "Note: $BIN holds data of an earlier scripts/run.sh; the data folder is now $DATA, which has data of its own."
    echo "      To go on with the old data instead: KORVEX_DATA_DIR=$PWD/$BIN scripts/run.sh"
  elif ! flock -n "$BIN" true; then
    echo "Note: $BIN holds data of an earlier scripts/run.sh, and a program is using it; it stays there this time."
    DATA=$BIN
  else
    for f in $OLD_FILES; do [ ! -e "$BIN/$f" ] || mv "$BIN/$f" "$DATA/"; done
    echo "Moved the data of an earlier scripts/run.sh from $BIN to $DATA (the build folder may be deleted now)."
  fi
fi
export KORVEX_DATA_DIR="$DATA"
if grep -qsi 'HID_ID=0003:000004D9:0000A125' /sys/bus/hid/devices/*/uevent; then
  exec "$BIN/korvex" "$@"
fi
echo "No Korvex keyboard found: running on the virtual keyboard ($DATA/virtual-keyboard.bin)."
exec "$BIN/korvex" --simulate="$DATA/virtual-keyboard.bin" "$@"
