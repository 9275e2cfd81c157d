#!/bin/sh
# korvexctl leaves the system's device and desktop libraries to its system
# module: the program itself needs none of them, and a command that does
# (a focus backend here; the keyboards on the bus are not ours to open in a
# test) loads the module and gets its real answer.
#
# usage: system_module.sh KORVEXCTL
set -eu
ctl=${1:?usage: system_module.sh KORVEXCTL}
fail() { echo "system_module: $*" >&2; exit 1; }

needed=$(readelf -d "$ctl" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for lib in libhidapi libudev libxcb libwayland-client libQt6; do
  case "$needed" in
    *"$lib"*) fail "korvexctl itself needs $lib: $(echo $needed)" ;;
  esac
done

# X11 without a display: the watcher in the module says why it cannot start.
rc=0
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$ctl" focus --backend x11 2>&1) || rc=$?
[ "$rc" -ne 0 ] || fail "focus without a display succeeded: $out"
case "$out" in
  *"X server"*) ;;
  *) fail "focus --backend x11 did not reach the X11 watcher: $out" ;;
esac
echo "system module loaded: $out"
