#!/bin/sh
# Installs everything the build, the program and the tests need on Debian 12.
set -e
PKGS="build-essential cmake ninja-build clang libclang-rt-14-dev \
  qt6-base-dev qt6-base-dev-tools libgl-dev libgtest-dev googletest \
  libhidapi-dev libudev-dev fonts-liberation fonts-wqy-microhei xdg-utils \
  xvfb openbox xdotool x11-utils dbus-daemon \
  libxcb1-dev libwayland-dev pkg-config qt6-wayland sway wtype grim jq foot \
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n desktop-file-utils appstream strace \
  mandoc dpkg-dev file lintian sudo python3 \
  gnome-shell kwin-wayland gjs gir1.2-gtk-4.0 \
  libglib2.0-bin python3-dbus socat netcat-openbsd \
  util-linux mount"
# util-linux (unshare, setpriv) and mount are in every Debian 12; the full-disk
# test mounts a small tmpfs with them, in a mount namespace of its own.
# node and npm for the OpenRGB SDK server's test with the npm openrgb-sdk client
# (the configure step installs openrgb-sdk@0.6.0 into the build tree): Debian's,
# unless the machine has its own npm already (nodesource's nodejs carries one).
command -v npm >/dev/null 2>&1 || PKGS="$PKGS nodejs npm"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
