#!/bin/sh
# Installs what is missing, builds the designer and its tools in Release (no
# tests, no benchmarks) into build-run, builds the demo shared database and
# starts the designer on it. A second run finds everything built.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-run"
"$root/scripts/install-deps.sh"
"$root/scripts/setup-printer.sh" || echo "No PDF printer: the page set-up will find no printer." >&2
"$root/scripts/build.sh" "$dir" Release -DFORMTRAK_BUILD_TESTS=OFF -DFORMTRAK_BUILD_BENCH=OFF
conf=$("$root/scripts/demo-db.sh" "$dir")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the designer under xvfb-run (set DISPLAY to see it)." >&2
  exec env XDG_CONFIG_HOME="$conf" xvfb-run -a -s "-screen 0 1600x1000x24" "$dir/formtrak"
fi
exec env XDG_CONFIG_HOME="$conf" "$dir/formtrak"
