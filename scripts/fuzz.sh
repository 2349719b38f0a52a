#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang++ (libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer, the libraries they link instrumented too) and
# runs each for a bounded time on a copy of its seed corpus. Fails on the first
# finding; the input that found it is left in build/fuzz/findings/NAME/.
#
#   bash scripts/fuzz.sh [SECONDS] [JOBS]   SECONDS a target (default 20); JOBS
#                                           processes a target (default 1)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
jobs=${2:-1}
build=build/fuzz

bash scripts/setup.sh clang libclang-rt-14-dev
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVARNOX_FUZZ=ON -DVARNOX_BUILD_TESTS=OFF -DVARNOX_BUILD_BENCHMARKS=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link $sanitizers" \
  "-DCMAKE_EXE_LINKER_FLAGS=$sanitizers" >/dev/null
cmake --build "$build" --target fuzz_targets

status=0
for target in "$build"/tests/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=${target##*/fuzz_}
  work=$build/corpus/$name
  findings=$build/findings/$name
  log=$build/$name.log
  mkdir -p "$work" "$findings"
  dirs=("$work")
  [ -d "tests/fuzz/corpus/$name" ] && dirs+=("tests/fuzz/corpus/$name")
  options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/")
  [ "$jobs" -gt 1 ] && options+=(-fork="$jobs")
  echo "=== fuzz_$name: ${seconds}s, $jobs job(s)"
  if "$target" "${options[@]}" "${dirs[@]}" >"$log" 2>&1; then
    # The runs reached: one process's final stats, or fork mode's last status line.
    grep -E 'stat::number_of_executed_units' "$log" || grep -E '^#[0-9]+' "$log" | tail -n 1 || true
  else
    tail -n 40 "$log"
    echo "fuzz_$name: FINDING (see $findings/ and $log)"
    status=1
  fi
done
exit $status
