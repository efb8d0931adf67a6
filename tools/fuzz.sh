#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds every libFuzzer target with clang and the sanitizers in build-fuzz, runs each
# for N seconds on W worker processes (libFuzzer's fork mode, all targets at once),
# then replays each corpus in a coverage build (build-fuzz-cov) and prints, per
# target, the inputs executed and the line coverage of the sources it is meant for
# (fuzz/<name>.cover; src/net, src/netio and src/match when there is none), and the
# coverage of src/net, src/netio and src/match by all targets together.
#
# Usage: tools/fuzz.sh [seconds] [workers]     (defaults: 60 seconds, 1 worker)
# Needs: clang with its fuzzer runtime, llvm-profdata and llvm-cov, python3 for the
# seed inputs (Debian 12: apt-get install clang libclang-rt-14-dev llvm python3). Crashes, leaks, hangs (10 s an input) and
# running out of memory (2 GB) end a target's run and are kept in
# build-fuzz/artifacts/<target>/.
set -eu
# The compiler cache does not see the coverage allow-list change what is compiled.
export CCACHE_DISABLE=1
# No allocation stacks and no filling of new memory: a third faster, and every
# overflow, use after free and leak is still found (an artifact run again without
# these options gives the whole report).
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0:max_malloc_fill_size=0}
seconds=${1:-60}
workers=${2:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
cov="$root/build-fuzz-cov"
# llvm-profdata and llvm-cov under their plain names (package llvm) or as clang 14's.
profdata=$(command -v llvm-profdata || command -v llvm-profdata-14 || true)
llvmcov=$(command -v llvm-cov || command -v llvm-cov-14 || true)
for tool in clang clang++ python3 "${profdata:-llvm-profdata}" "${llvmcov:-llvm-cov}"; do
  command -v "$tool" >/dev/null || {
    echo "fuzz.sh: $tool is missing; run: apt-get install clang libclang-rt-14-dev llvm python3"
    exit 2
  }
done
configure() {
  CC=clang CXX=clang++ cmake -S "$root" -B "$1" -G Ninja -DKORVALIS_FUZZ=ON \
    -DBUILD_TESTING=OFF -DKORVALIS_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo "$2" >/dev/null
}
configure "$build" -DKORVALIS_FUZZ_COVERAGE=OFF
configure "$cov" -DKORVALIS_FUZZ_COVERAGE=ON
targets=$(cd "$root/fuzz" && ls *_fuzz.cpp | sed 's/_fuzz\.cpp$//; s/^/fuzz_/')
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-4}
# shellcheck disable=SC2086
cmake --build "$build" --target $targets -j"$jobs"
# shellcheck disable=SC2086
cmake --build "$cov" --target $targets -j"$jobs"

status=0
pids=""
# What a run leaves in the artifacts is told apart from what earlier runs left there.
started="$build/.fuzz-run-started"
touch "$started"
for target in $targets; do
  name=${target#fuzz_}
  corpus="$build/corpus/$target"
  seeds="$build/seeds/$target"
  rm -rf "$seeds"
  mkdir -p "$corpus" "$seeds" "$build/artifacts/$target"
  [ -f "$root/fuzz/${name}_seeds.py" ] && python3 "$root/fuzz/${name}_seeds.py" "$seeds"
  dict=""
  [ -f "$root/fuzz/$name.dict" ] && dict="-dict=$root/fuzz/$name.dict"
  echo "== $target: ${seconds}s on $workers workers (log: $build/$target.log)"
  # Inputs are picked for mutation less often the longer they run
  # (-entropic_scale_per_exec_time): a game against the computer costs as much as
  # dozens of network inputs, and still gets its share.
  # shellcheck disable=SC2086
  "$build/fuzz/$target" -fork="$workers" -max_total_time="$seconds" -timeout=10 \
    -entropic_scale_per_exec_time=1 \
    -rss_limit_mb=2048 -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0 \
    -artifact_prefix="$build/artifacts/$target/" $dict "$corpus" "$seeds" \
    >"$build/$target.log" 2>&1 &
  pids="$pids $!"
done
for pid in $pids; do wait "$pid" || status=1; done

echo
echo "== Results ($seconds s, $workers workers a target)"
rm -rf "$cov/profiles"
mkdir -p "$cov/profiles"
objects=""
for target in $targets; do
  name=${target#fuzz_}
  log="$build/$target.log"
  # Fork mode's status lines start with "#<inputs executed so far>:"; the lines of a
  # job that stopped on a fault, copied after them, count that job's inputs alone.
  runs=$(grep -Eo '^#[0-9]+:' "$log" | tail -1 | tr -d '#:')
  problems=$(grep -Eo 'oom/timeout/crash: [0-9]+/[0-9]+/[0-9]+' "$log" | tail -1)
  found=$(find "$build/artifacts/$target" -mindepth 1 -maxdepth 1 -newer "$started" | wc -l)
  LLVM_PROFILE_FILE="$cov/profiles/$target.%p.profraw" \
    "$cov/fuzz/$target" -runs=0 "$build/corpus/$target" "$build/seeds/$target" >/dev/null 2>&1 || true
  "$profdata" merge -sparse "$cov/profiles/$target".*.profraw -o "$cov/profiles/$target.profdata"
  sources="src/net src/netio src/match"
  [ -f "$root/fuzz/$name.cover" ] && sources=$(grep -v '^#' "$root/fuzz/$name.cover" | tr '\n' ' ')
  paths=""
  for s in $sources; do paths="$paths $root/$s"; done
  # shellcheck disable=SC2086
  lines=$("$llvmcov" report "$cov/fuzz/$target" -instr-profile="$cov/profiles/$target.profdata" \
    $paths | awk '/^TOTAL/ {print $(NF-3)}')
  echo "$target: ${runs:-0} inputs executed; ${problems:-no status line}; $found artifacts;" \
       "line coverage of $(echo $sources | sed 's/ / + /g'): ${lines:-n/a}"
  [ "$found" -eq 0 ] || status=1
  if [ -z "$objects" ]; then objects="$cov/fuzz/$target"; else objects="$objects -object $cov/fuzz/$target"; fi
done
"$profdata" merge -sparse "$cov/profiles"/*.profraw -o "$cov/profiles/all.profdata"
echo
echo "== Line coverage by all targets together"
# shellcheck disable=SC2086
"$llvmcov" report $objects -instr-profile="$cov/profiles/all.profdata" \
  "$root/src/net" "$root/src/netio" "$root/src/match" \
  | sed "s|$root/||"
echo
echo "(load average at the end: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors)"
exit $status
