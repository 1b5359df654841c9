#!/bin/sh
# scripts/build.sh BUILD_DIR BUILD_TYPE [CMAKE_ARGS...]: configures and builds the whole tree.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$root/build"}
type=${2:-RelWithDebInfo}
[ $# -ge 2 ] && shift 2 || shift $#
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@"
cmake --build "$dir" --parallel "$(nproc)"
