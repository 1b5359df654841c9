#!/bin/sh
# scripts/check-format.sh: fails when a tracked C++ file differs from what
# .clang-format makes of it. `clang-format -i FILE` mends one.
set -eu
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format.sh: clang-format is not installed" >&2; exit 2; }
# The fuzz corpora hold inputs, not our code.
git ls-files -z '*.cpp' '*.h' ':!:tests/fuzz/corpus/*' | xargs -0 clang-format --dry-run --Werror
