#!/bin/sh
# Installs what is missing, builds, and runs every test headless.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# Without the printer the printing tests fail (they do not skip).
"$root/scripts/setup-printer.sh" || echo "No PDF printer: the printing tests will fail." >&2
# The real-window test must run here: a missing piece fails the configure.
"$root/scripts/build.sh" "$root/build-test" RelWithDebInfo -DFORMTRAK_REQUIRE_E2E=ON
cd "$root/build-test"
# CTest starts the PostgreSQL test server before the tests that need it and
# stops it after them; this stops it too when ctest itself is cut short.
trap '"$root/scripts/pg-test-server.sh" stop "$root/build-test/pgtest"' EXIT
trap 'exit 130' INT TERM
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
