#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of the program against a bare Qt main window of the same size with a menu
# bar and a button (bench/bare_window_probe.cpp): the time from starting the process
# to its main window's first mapping, and its peak resident memory by then. Then the
# steady state: the peak one second after the window appears, the start cue played,
# against the same bare window that also opens SDL's audio then and plays one WAV.
# The probes run alternately on one X server, so they meet the same server and caches.
#   bench/startup.sh [runs]      (default 15 of each; needs the build in build/)
# Uses a private Xvfb server on a free display when Xvfb is there (and stops when it
# does not start), else the real display, else Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
build=${KORVALIS_BUILD_DIR:-build}
cmake --build "$build" --target startup_probe bare_window_probe >/dev/null
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/run"; mkdir -m 700 "$XDG_RUNTIME_DIR"
cleanup() { [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
# A private X server on a display number it picks itself (one nobody uses); its
# number comes back on a pipe once it accepts clients.
start_xvfb() {  # start_xvfb <screen geometry>: sets xvfb and DISPLAY, or fails
    local fifo="$work/displayfd" number=""
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    xvfb=$!
    read -r -t 10 number <"$fifo" || true
    if [ -z "$number" ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$number"
}
if command -v Xvfb >/dev/null; then
    start_xvfb 1280x1024x24 || exit 1
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
elif [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi

# One run of a probe: "<ms to mapped> <peak kB at mapping> <size> <steady peak kB>".
run() {
    local start out
    start=$(date +%s%N)
    out=$(cd "$work" && HOME="$work" "$@")
    echo "$out" | awk -v s="$start" '
        /^mapped/ {ms = ($2 - s) / 1000000; kb = $4; size = $8}
        /^steady/ {steady = $3}
        END {if (size == "") exit 1; printf "%d %d %s %d\n", ms, kb, size, steady}'
}
# A probe that printed no steady figure failed (the floor says why on stderr): stop.
need() { [ -n "$1" ] && [ "$1" -gt 0 ] || { echo "a probe gave no steady figure" >&2; exit 1; }; }
prog="$PWD/$build/bench/startup_probe" bare="$PWD/$build/bench/bare_window_probe"
size=$(run "$prog" | awk '{print $3}')  # also warms the caches
run "$bare" ${size/x/ } >/dev/null
prog_ms=(); prog_kb=(); bare_ms=(); bare_kb=()
for _ in $(seq "$runs"); do
    read -r ms kb _ < <(run "$prog"); prog_ms+=("$ms"); prog_kb+=("$kb")
    read -r ms kb _ < <(run "$bare" ${size/x/ }); bare_ms+=("$ms"); bare_kb+=("$kb")
done
prog_st=(); floor_st=()
for _ in $(seq "$runs"); do
    kb=""; read -r _ _ _ kb < <(KORVALIS_PROBE_STEADY_MS=1000 run "$prog") || true
    need "$kb"; prog_st+=("$kb")
    kb=""; read -r _ _ _ kb < <(KORVALIS_PROBE_STEADY_MS=1000 run "$bare" ${size/x/ } --sound) || true
    need "$kb"; floor_st+=("$kb")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
pm=$(median "${prog_ms[@]}"); bm=$(median "${bare_ms[@]}")
pk=$(median "${prog_kb[@]}"); bk=$(median "${bare_kb[@]}")
ps=$(median "${prog_st[@]}"); fs=$(median "${floor_st[@]}")
echo "window ${size}, $runs runs each, alternating, medians:"
echo "  Korvalis:    first mapped window after $pm ms, peak memory $(mb "$pk") MB  (all ms: ${prog_ms[*]})"
echo "  bare window: first mapped window after $bm ms, peak memory $(mb "$bk") MB  (all ms: ${bare_ms[*]})"
awk -v pm="$pm" -v bm="$bm" -v pk="$pk" -v bk="$bk" \
    'BEGIN {printf "  ratios: time %.2f (target within 1.3), memory %.2f (target within 1.15)\n", pm / bm, pk / bk}'
echo "one second after the window appears, the start cue played, medians:"
echo "  Korvalis:                          peak memory $(mb "$ps") MB  (all kB: ${prog_st[*]})"
echo "  bare window, SDL and one WAV:      peak memory $(mb "$fs") MB  (all kB: ${floor_st[*]})"
awk -v p="$ps" -v f="$fs" 'BEGIN {printf "  ratio: memory %.3f (target within 1.10)\n", p / f}'
