#!/bin/sh
# Builds every libFuzzer target with clang in build-fuzz and runs each for N seconds
# (default 60). Usage: tools/fuzz.sh [seconds]
set -eu
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DKORVALIS_FUZZ=ON \
  -DBUILD_TESTING=OFF -DKORVALIS_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=$(cd "$root/fuzz" && ls *_fuzz.cpp | sed 's/_fuzz\.cpp$//; s/^/fuzz_/')
# shellcheck disable=SC2086
cmake --build "$build" --target $targets -j2
status=0
for target in $targets; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target for ${seconds}s"
  "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 "$corpus" || status=1
done
exit $status
