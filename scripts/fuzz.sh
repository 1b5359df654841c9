#!/bin/sh
# scripts/fuzz.sh TARGET SECONDS [BUILD_DIR]: builds one libFuzzer target with
# clang (AddressSanitizer and UndefinedBehaviorSanitizer on) and fuzzes it for
# SECONDS, starting from its seed corpus. TARGET: one of the folders of
# tests/fuzz/corpus, or all (each of them SECONDS, as many at once as there
# are cores). New inputs go to BUILD_DIR/corpus/TARGET, findings to
# BUILD_DIR/findings; a finding fails the run.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET|all SECONDS [BUILD_DIR]" >&2
  exit 2
fi
targets=$1
[ "$targets" = all ] && targets=$(cd "$root/tests/fuzz/corpus" && ls -d -- */ | tr -d /)
seconds=$2
dir=${3:-"$root/build-fuzz"}
for target in $targets; do
  if [ ! -d "$root/tests/fuzz/corpus/$target" ]; then
    echo "fuzz.sh: no target $target (no $root/tests/fuzz/corpus/$target)" >&2
    exit 2
  fi
done
"$root/scripts/install-deps.sh"
if [ ! -f "$dir/CMakeCache.txt" ]; then
  CXX=clang++ cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFORMTRAK_FUZZ=ON \
    -DFORMTRAK_BUILD_TESTS=OFF -DFORMTRAK_BUILD_BENCH=OFF
fi
for target in $targets; do
  cmake --build "$dir" --target "fuzz_$target" --parallel "$(nproc)"
done
mkdir -p "$dir/findings"
cd "$dir"
export QT_QPA_PLATFORM=offscreen
# Leaks inside system libraries are not findings.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

# A script may loop up to the interpreter's limit, which takes seconds under
# the sanitizers: only a minute without an end is a hang (FUZZ_TIMEOUT seconds
# on a machine busy with other work).
fuzz_one() {
  mkdir -p "$dir/corpus/$1"
  "$dir/tests/fuzz/fuzz_$1" -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-60}" -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$dir/findings/$1-" "$dir/corpus/$1" "$root/tests/fuzz/corpus/$1"
}

set -- $targets
if [ $# -eq 1 ]; then
  fuzz_one "$1"
  exit
fi
# Several targets side by side, each into its own log, shown when it ends.
failed=""
while [ $# -gt 0 ]; do
  running=""
  for _ in $(seq "$(nproc)"); do
    [ $# -gt 0 ] || break
    fuzz_one "$1" > "$dir/fuzz-$1.log" 2>&1 &
    running="$running $1:$!"
    shift
  done
  for job in $running; do
    target=${job%%:*}
    if wait "${job#*:}"; then status=passed; else status=FAILED; failed="$failed $target"; fi
    echo "== fuzz_$target: $status"
    grep -E "^stat::number_of_executed_units|^stat::average_exec_per_sec|^SUMMARY" "$dir/fuzz-$target.log" || true
    [ "$status" = passed ] || tail -n 40 "$dir/fuzz-$target.log"
  done
done
if [ -n "$failed" ]; then
  echo "fuzz.sh: findings in$failed (see $dir/findings)" >&2
  exit 1
fi
