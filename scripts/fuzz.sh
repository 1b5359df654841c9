#!/bin/sh
# scripts/fuzz.sh TARGET SECONDS [BUILD_DIR]: builds one libFuzzer target with
# clang (AddressSanitizer and UndefinedBehaviorSanitizer on) and fuzzes it for
# SECONDS, starting from its seed corpus. TARGET: template, rtf, evaluator,
# script or formula. New inputs go to BUILD_DIR/corpus/TARGET, findings to
# BUILD_DIR/findings; a finding fails the run.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS [BUILD_DIR]" >&2
  exit 2
fi
target=$1
seconds=$2
dir=${3:-"$root/build-fuzz"}
seeds="$root/tests/fuzz/corpus/$target"
if [ ! -d "$seeds" ]; then
  echo "fuzz.sh: no target $target (no $seeds)" >&2
  exit 2
fi
if [ ! -f "$dir/CMakeCache.txt" ]; then
  CXX=clang++ cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFORMTRAK_FUZZ=ON \
    -DFORMTRAK_BUILD_TESTS=OFF -DFORMTRAK_BUILD_BENCH=OFF
fi
cmake --build "$dir" --target "fuzz_$target" --parallel "$(nproc)"
mkdir -p "$dir/corpus/$target" "$dir/findings"
cd "$dir"
export QT_QPA_PLATFORM=offscreen
# Leaks inside system libraries are not findings.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
# A script may loop up to the interpreter's limit of 65,000 rounds, which
# takes seconds under the sanitizers: only a minute without an end is a hang
# (FUZZ_TIMEOUT seconds on a machine busy with other work).
"$dir/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-60}" -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$dir/findings/$target-" "$dir/corpus/$target" "$seeds"
