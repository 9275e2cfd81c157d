#!/bin/sh
# Builds and runs every test: the whole tree, the core again under
# AddressSanitizer + UndefinedBehaviorSanitizer, the threaded tests under
# ThreadSanitizer, and a short run of every fuzz target; the Debian package is
# built, installed, run and purged after the first build (scripts/package-check.sh).
# Installs what it needs on Debian 12 first. FUZZ_SECONDS=N runs the fuzzers longer.
# Tests run two at a time (the test presets); the ThreadSanitizer stage builds only
# the suites labelled "threads" (the tsan build preset lists them).
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh
export QT_QPA_PLATFORM=offscreen

echo "== build and test (RelWithDebInfo)"
cmake --preset default
cmake --build --preset default
ctest --preset default
scripts/package-check.sh

echo "== core under ASan + UBSan"
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize

echo "== threads under TSan"
cmake --preset tsan
cmake --build --preset tsan
ctest --preset tsan

echo "== fuzz targets (${FUZZ_SECONDS:-5}s each)"
cmake --preset fuzz
cmake --build --preset fuzz
scripts/fuzz.sh "${FUZZ_SECONDS:-5}"
echo "== all tests passed"
