#!/bin/sh
# Builds the configurator and starts it. With no Korvex keyboard plugged in it
# runs on the virtual keyboard, whose memory lives in the data folder
# (virtual-keyboard.bin) so settings survive between runs.
# Installs what it needs on Debian 12 first. Extra arguments go to the program.
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
BIN=build/default/bin
DATA=${KORVEX_DATA_DIR:-$BIN}
[ -w "$BIN" ] || DATA=${XDG_DATA_HOME:-$HOME/.local/share}/korvex
if grep -qsi 'HID_ID=0003:000004D9:0000A125' /sys/bus/hid/devices/*/uevent; then
  exec "$BIN/korvex" "$@"
fi
echo "No Korvex keyboard found: running on the virtual keyboard ($DATA/virtual-keyboard.bin)."
exec "$BIN/korvex" --simulate="$DATA/virtual-keyboard.bin" "$@"
