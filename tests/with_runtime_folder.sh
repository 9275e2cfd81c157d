#!/bin/sh
# Runs a test's command line with a runtime folder of its own
# (XDG_RUNTIME_DIR): made afresh for this run, mode 0700, under /tmp (a short
# path: a socket in it fits whatever the build folder's length), and removed
# once the test has ended. Two runs of the suite in one build folder, or a
# test run again after a failure, never share one, and nothing of an earlier
# run (a killed window's socket or lock) is found in it.
# The test's status is this script's; a test ended by a signal ends this
# script by the same signal, so ctest still says how it ended.
# Usage: with_runtime_folder.sh COMMAND [ARG...]
dir=$(mktemp -d /tmp/korvex-run.XXXXXX) || exit 1
rc=0
XDG_RUNTIME_DIR=$dir "$@" || rc=$?
rm -rf "$dir" 2>/dev/null
if [ "$rc" -gt 128 ] && [ "$rc" -le 159 ]; then
  trap - "$((rc - 128))" 2>/dev/null
  kill "-$((rc - 128))" $$
fi
exit "$rc"
