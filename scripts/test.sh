#!/bin/sh
# Installs what is missing, builds, and runs every test headless.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build-test" RelWithDebInfo
cd "$root/build-test"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
