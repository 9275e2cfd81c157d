#!/bin/sh
# Builds and runs every test: the whole tree, the core again under
# AddressSanitizer + UndefinedBehaviorSanitizer (clang; the same build holds the
# fuzz targets, each run for a few seconds), and the threaded tests under
# ThreadSanitizer; after the first build the Debian package is built, checked
# with lintian, installed, run and purged in a root of its own
# (scripts/package-check.sh), so a korvex installed on the machine stays.
# Installs what it needs on Debian 12 first. FUZZ_SECONDS=N runs the fuzzers longer.
# Builds use every core and treat a compiler warning as an error (KORVEX_WERROR).
# Tests run two at a time (the test presets). A test that fails is run once more
# and fails the run only when it fails again: the window and desktop tests start
# real X servers, compositors and GNOME Shell, and the link's tests run under the
# sanitizers, on a busy machine; a first failure stays in the log.
# The ThreadSanitizer stage builds only the suites labelled "threads" (the tsan
# build preset lists them).
# Needs root or sudo (packages, the package check's root of its own).
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh
export QT_QPA_PLATFORM=offscreen

echo "== build and test (RelWithDebInfo)"
cmake --preset default -DKORVEX_WERROR=ON
cmake --build --preset default -j "$(nproc)"
ctest --preset default
scripts/package-check.sh

echo "== core under ASan + UBSan, and the fuzz targets (${FUZZ_SECONDS:-5}s each)"
cmake --preset sanitize -DKORVEX_WERROR=ON
cmake --build --preset sanitize -j "$(nproc)"
ctest --preset sanitize
scripts/fuzz.sh "${FUZZ_SECONDS:-5}"

echo "== threads under TSan"
cmake --preset tsan -DKORVEX_WERROR=ON
cmake --build --preset tsan -j "$(nproc)"
ctest --preset tsan
echo "== all tests passed"
