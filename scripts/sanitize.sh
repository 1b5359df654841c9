#!/bin/sh
# scripts/sanitize.sh [BUILD_DIR]: builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (benchmarks off) and runs every test with leak
# checking. Any sanitizer report fails the run.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$root/build-asan"}
"$root/scripts/install-deps.sh"
flags="-O1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DFORMTRAK_BUILD_BENCH=OFF -DFORMTRAK_REQUIRE_E2E=ON \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$dir" --parallel "$(nproc)"
# Leaks inside system libraries are suppressed by name; ours are not.
export ASAN_OPTIONS="detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
