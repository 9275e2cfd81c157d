#!/bin/sh
# Builds the Debian package and installs it: the Debian packages of the build
# first (scripts/deps.sh), then the default build, cpack, and apt-get, which
# pulls in the Qt, hidapi and udev libraries the package needs. Run it as root
# or as a user with sudo (it asks sudo only for what needs root). A package of
# the same version installed before is replaced.
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
rm -f build/default/korvex_*.deb
(cd build/default && cpack -G DEB)
set -- build/default/korvex_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "install.sh: cpack made no single korvex_*.deb" >&2; exit 1; }
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get install --reinstall -y "$PWD/$1"
echo "Installed $1: korvex and korvexctl are in /usr/bin; each user's data goes to ~/.local/share/korvex"
