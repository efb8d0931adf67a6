#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of the program against a bare Qt main window of the same size with a menu
# bar and a button (bench/bare_window_probe.cpp): the time from starting the process
# to its main window's first mapping, and its peak resident memory by then. The two
# run alternately on one X server, so both meet the same server and the same caches.
#   bench/startup.sh [runs]      (default 15 of each; needs the build in build/)
# Uses a private Xvfb server when there is one, else the real display, else Qt's
# offscreen platform.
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
if command -v Xvfb >/dev/null; then
    export DISPLAY=:$(( 100 + RANDOM % 100 ))
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
elif [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi

# One run of a probe: "<ms to mapped> <peak kB>"; the program's run also the size.
run() {
    local start out
    start=$(date +%s%N)
    out=$(cd "$work" && HOME="$work" "$@")
    echo "$out" | awk -v s="$start" '/^mapped/ {printf "%d %d %s\n", ($2 - s) / 1000000, $4, $8}'
}
size=$(run "$PWD/$build/bench/startup_probe" | awk '{print $3}')  # also warms the caches
run "$PWD/$build/bench/bare_window_probe" ${size/x/ } >/dev/null
prog_ms=(); prog_kb=(); bare_ms=(); bare_kb=()
for _ in $(seq "$runs"); do
    read -r ms kb _ < <(run "$PWD/$build/bench/startup_probe"); prog_ms+=("$ms"); prog_kb+=("$kb")
    read -r ms kb _ < <(run "$PWD/$build/bench/bare_window_probe" ${size/x/ }); bare_ms+=("$ms"); bare_kb+=("$kb")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
pm=$(median "${prog_ms[@]}"); bm=$(median "${bare_ms[@]}")
pk=$(median "${prog_kb[@]}"); bk=$(median "${bare_kb[@]}")
echo "window ${size}, $runs runs each, alternating, medians:"
echo "  Korvalis:    first mapped window after $pm ms, peak memory $(awk -v k="$pk" 'BEGIN {printf "%.1f", k / 1024}') MB  (all ms: ${prog_ms[*]})"
echo "  bare window: first mapped window after $bm ms, peak memory $(awk -v k="$bk" 'BEGIN {printf "%.1f", k / 1024}') MB  (all ms: ${bare_ms[*]})"
awk -v pm="$pm" -v bm="$bm" -v pk="$pk" -v bk="$bk" \
    'BEGIN {printf "  ratios: time %.2f (target within 1.3), memory %.2f (target within 1.15)\n", pm / bm, pk / bk}'
