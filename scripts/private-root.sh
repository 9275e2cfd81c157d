#!/bin/sh
# Runs COMMAND as root in a root of its own: a copy-on-write view of this
# machine (an overlay over / and, when the current folder lies on a mount of
# its own, over that mount too) in a mount namespace of its own, with /proc,
# /sys and /dev of the machine and an empty /run (no way to the machine's udev
# or system bus). What COMMAND changes, packages installed or purged and files
# written included, is gone when it ends; the machine is left as it was. Only
# /tmp is the machine's own, so X displays, their lock files and sockets are
# taken as every other program on the machine sees them: a display server
# started inside never takes one outside.
# COMMAND starts in the current folder. Needs root (or sudo). Exits 75 when
# this machine cannot make such a root (no mount namespaces or overlayfs, as in
# an unprivileged container), otherwise with COMMAND's status.
# Usage: private-root.sh COMMAND [ARG...]
set -eu
[ $# -ge 1 ] || { echo "usage: private-root.sh COMMAND [ARG...]" >&2; exit 2; }
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
command -v unshare >/dev/null || exit 75
exec $SUDO unshare --mount --propagation private sh -eu -c '
  here=$1; shift
  top=$(mktemp -d /var/tmp/korvex-root.XXXXXX)
  trap "umount -R -l \"$top\" 2>/dev/null || true; rmdir \"$top\" 2>/dev/null || true" EXIT
  # The overlays upper layers live in a tmpfs of the namespace: nothing of them outlives it.
  mount -t tmpfs korvex-root "$top" 2>/dev/null || exit 75
  mkdir "$top/upper" "$top/work" "$top/root"
  # metacopy: a chown or chmod inside copies only the metadata up, not the file.
  mount -t overlay overlay -o "lowerdir=/,upperdir=$top/upper,workdir=$top/work,metacopy=on" "$top/root" 2>/dev/null ||
    mount -t overlay overlay -o "lowerdir=/,upperdir=$top/upper,workdir=$top/work" "$top/root" 2>/dev/null || exit 75
  mnt=$(stat -c %m "$here")
  if [ "$mnt" != / ]; then
    mkdir "$top/upper2" "$top/work2"
    mount -t overlay overlay -o "lowerdir=$mnt,upperdir=$top/upper2,workdir=$top/work2,metacopy=on" "$top/root$mnt" \
      2>/dev/null || mount -t overlay overlay -o "lowerdir=$mnt,upperdir=$top/upper2,workdir=$top/work2" "$top/root$mnt" \
      2>/dev/null || exit 75
  fi
  for d in proc sys dev tmp; do mount --rbind "/$d" "$top/root/$d"; done
  mount -t tmpfs run "$top/root/run" && mkdir -p "$top/root/run/lock"
  status=0
  chroot "$top/root" sh -c "cd \"\$1\" && shift && exec \"\$@\"" sh "$here" "$@" || status=$?
  exit $status
' sh "$(pwd -P)" "$@"
