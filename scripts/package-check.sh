#!/bin/sh
# Builds the Debian package from the default build and treats it as a user's
# machine would: installs it with apt-get, runs both programs from their
# installed paths with a fresh HOME, checks where they keep their files, then
# purges it and checks nothing of the package is left. Validates the desktop
# entry, the AppStream data, the manual pages and the bash completion on the
# way, and runs lintian on the package (no error, no warning).
# Needs root (or sudo). The install and purge happen in a root of the check's
# own (scripts/private-root.sh: an overlay over / in a mount namespace of its
# own, gone when the check ends), so the machine's packages, a korvex installed
# before included, are left as they were. Where no such root can be made (no mount namespaces or overlayfs,
# as in an unprivileged container), the check installs on the machine itself,
# and refuses to when a korvex is installed there.
# PACKAGE_CHECK_ROOT=host skips the root of its own.
set -eu
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo

fail() {
  echo "package-check: $*" >&2
  exit 1
}

# installed_checks DEB VERSION: installs DEB, checks and runs what it installed, purges it.
installed_checks() {
deb=$1
version=$2
# A copy left by an earlier run would make apt-get skip a rebuilt package of the same version.
if dpkg-query -W -f='${db:Status-Status}' korvex 2>/dev/null | grep -qv not-installed; then
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get purge -y korvex
fi
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "$deb"
files=$(mktemp)
home=$(mktemp -d)
shot=$(mktemp -u /tmp/korvex-shot-XXXXXX.png)
trap 'rm -rf "$files" "$home" "$shot"' EXIT
dpkg-query -L korvex >"$files"

echo "== installed files"
desktop-file-validate /usr/share/applications/korvex.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.korvex.configurator.metainfo.xml
grep -q '<project_license>GPL-3.0-or-later</project_license>' /usr/share/metainfo/org.korvex.configurator.metainfo.xml ||
  fail "the AppStream data names no GPL-3.0-or-later project licence"
grep -q '^License: GPL-3.0-or-later$' /usr/share/doc/korvex/copyright || fail "no GPL-3.0-or-later in /usr/share/doc/korvex/copyright"
gzip -dc /usr/share/doc/korvex/changelog.gz | head -1 | grep -q "^korvex ($version) " ||
  fail "/usr/share/doc/korvex/changelog.gz does not start with version $version"
for page in korvex.1 korvexctl.1; do
  gzip -dc "/usr/share/man/man1/$page.gz" >"$home/$page"
  mandoc -T lint "$home/$page"
  rm "$home/$page"
done
for size in 16 22 24 32 48 64 128 256; do
  f=/usr/share/icons/hicolor/${size}x${size}/apps/korvex.png
  file "$f" | grep -q "PNG image data, $size x $size," || fail "$f is not a $size-pixel PNG"
done
[ -s /usr/share/icons/hicolor/scalable/apps/korvex.svg ] || fail "no scalable icon"
[ -f /usr/lib/udev/rules.d/70-korvex.rules ] || fail "no udev rule"
bash -c '. /usr/share/bash-completion/completions/korvexctl
  COMP_WORDS=(korvexctl autostart ""); COMP_CWORD=2; _korvexctl
  [ "${COMPREPLY[*]}" = "on off status" ]' || fail "bash completion does not complete autostart"

echo "== run from the installed paths with a fresh HOME"
mkdir -m 700 "$home/run"
run() {
  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u KORVEX_DATA_DIR HOME="$home" XDG_RUNTIME_DIR="$home/run" \
    QT_QPA_PLATFORM=offscreen "$@"
}
[ "$(run korvex --version)" = "korvex $version" ] || fail "korvex --version is not $version"
[ "$(command -v korvex)" = /usr/bin/korvex ] || fail "korvex is not /usr/bin/korvex"
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
  fail "Qt's Wayland platform plugin is not installed with the package"
run korvexctl --help | grep -q "autostart on|off|status" || fail "korvexctl --help lacks autostart"
run korvex --simulate --screenshot "$shot"
file "$shot" | grep -q "PNG image data" || fail "no screenshot written"
for f in keymap.bin MacroDefine.bin virtual-keyboard.bin; do
  [ -f "$home/.local/share/korvex/$f" ] || fail "the data folder ~/.local/share/korvex lacks $f"
done
for f in keymap.bin MacroDefine.bin virtual-keyboard.bin; do
  [ ! -e "/usr/bin/$f" ] || fail "/usr/bin/$f was written: the data folder must be in HOME"
done
run korvexctl autostart on
desktop-file-validate "$home/.config/autostart/korvex.desktop"
[ "$(run korvexctl autostart status)" = "on $home/.config/autostart/korvex.desktop" ] || fail "autostart status"
run korvexctl autostart off
[ ! -e "$home/.config/autostart/korvex.desktop" ] || fail "autostart off left the entry"

echo "== purge"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get purge -y korvex
status=$(dpkg-query -W -f='${db:Status-Status}' korvex 2>/dev/null || echo not-installed)
[ "$status" = not-installed ] || fail "after purge dpkg still has korvex as $status"
left=""
while read -r path; do
  # Folders such as /usr/share/man are shared with other packages and stay.
  if [ -e "$path" ] && [ ! -d "$path" ]; then left="$left $path"; fi
done <"$files"
[ ! -e /usr/share/korvex ] || left="$left /usr/share/korvex"
[ -z "$left" ] || fail "left behind after purge:$left"
[ -f "$home/.local/share/korvex/keymap.bin" ] || fail "purge touched the user's data"
}

if [ "${1:-}" = --installed ]; then
  installed_checks "$2" "$3"
  exit 0
fi

cd "$(dirname "$0")/.."
build=build/default

missing=""
for p in desktop-file-utils appstream mandoc dpkg-dev file lintian; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi

echo "== package"
if [ ! -x "$build/bin/korvex" ]; then
  cmake --preset default
  cmake --build --preset default -j "$(nproc)"
fi
rm -f "$build"/korvex_*.deb
(cd "$build" && cpack -G DEB)
set -- "$build"/korvex_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "cpack made no single korvex_*.deb"
deb=$1
version=$(dpkg-deb -f "$deb" Version)
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "Depends lacks the Qt libraries: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Depends | grep -q qt6-wayland || fail "Depends lacks Qt's Wayland platform: $(dpkg-deb -f "$deb" Depends)"
[ "$(dpkg-parsechangelog -l data/debian/changelog -S Version)" = "$version" ] ||
  fail "data/debian/changelog's newest entry is not version $version"

echo "== validators on the sources"
desktop-file-validate src/app/korvex.desktop
mandoc -T lint data/man/korvex.1 data/man/korvexctl.1

echo "== lintian"
# Errors and warnings fail the check; the informational tags are shown.
lintian_rc=0
lintian_out=$(lintian --fail-on error,warning --info --display-info "$deb" 2>&1) || lintian_rc=$?
printf '%s\n' "$lintian_out" | grep -v '^running with root privileges' || true
[ "$lintian_rc" -eq 0 ] || fail "lintian found errors or warnings in $deb (status $lintian_rc)"

echo "== install $deb"
host_state() {
  dpkg-query -W -f='${Version} ${db:Status-Status}\n' korvex 2>/dev/null || echo "not-installed"
  [ ! -e /usr/bin/korvex ] || sha256sum /usr/bin/korvex
}
before=$(host_state)
rc=75
if [ "${PACKAGE_CHECK_ROOT:-own}" != host ]; then
  rc=0
  scripts/private-root.sh sh scripts/package-check.sh --installed "$PWD/$deb" "$version" || rc=$?
  [ "$rc" -eq 75 ] && echo "== no root of its own here (mount namespaces and overlayfs): installing on this machine"
fi
if [ "$rc" -eq 75 ]; then
  case "$before" in
    not-installed*) ;;
    *) fail "korvex $(printf '%s\n' "$before" | head -1) is installed here, and with no root of its own the check would replace it: purge it first" ;;
  esac
  installed_checks "$(pwd)/$deb" "$version"
  rc=0
fi
[ "$rc" -eq 0 ] || fail "the installed package failed its checks (status $rc)"
[ "$(host_state)" = "$before" ] || fail "the machine's korvex changed: it was '$before', it is '$(host_state)'"
echo "== package check passed ($deb)"
