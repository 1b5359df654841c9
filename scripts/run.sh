#!/bin/sh
# Installs what is missing, builds in Release, builds the demo shared database
# and starts the designer on it.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/setup-printer.sh" || echo "No PDF printer: the page set-up will find no printer." >&2
"$root/scripts/build.sh" "$root/build-release" Release
conf=$("$root/scripts/demo-db.sh" "$root/build-release")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the designer under xvfb-run (set DISPLAY to see it)." >&2
  exec env XDG_CONFIG_HOME="$conf" xvfb-run -a -s "-screen 0 1600x1000x24" "$root/build-release/formtrak"
fi
exec env XDG_CONFIG_HOME="$conf" "$root/build-release/formtrak"
