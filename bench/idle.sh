#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Wake-ups while idle: the sound player after a game's cues (build/bench/idle_probe),
# then the whole program idle on an X server after its start cue. A wake-up is a
# context switch of any of the process's threads, read from /proc/<pid>/task/*/status.
#   bench/idle.sh [seconds]      (default 10; needs the build in build/, Xvfb for the
#                                 second figure; SDL's dummy output unless
#                                 SDL_AUDIODRIVER says otherwise)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
build=${KORVALIS_BUILD_DIR:-build}
cmake --build "$build" --target idle_probe korvalis >/dev/null
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
"$build/bench/idle_probe" "$seconds"

switches() {  # context switches of every thread of process $1 so far
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(non)?voluntary_ctxt_switches:/ {n += $2} END {print n + 0}'
}
if ! command -v Xvfb >/dev/null; then echo "no Xvfb: the whole program is not measured"; exit 0; fi
work=$(mktemp -d)
display=:$(( 90 + RANDOM % 100 ))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; [ -n "${game:-}" ] && kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
(cd "$work" && HOME="$work" DISPLAY=$display exec "$OLDPWD/$build/src/app/korvalis") >/dev/null 2>&1 &
game=$!
sleep 3  # shown, start cue played and ended, the device closed
before=$(switches "$game")
sleep "$seconds"
after=$(switches "$game")
threads=$(ls /proc/"$game"/task | wc -l)
echo "the program idle $seconds s after its start cue: $(( after - before )) wake-ups" \
     "($(awk -v n=$(( after - before )) -v s="$seconds" 'BEGIN {printf "%.2f", n / s}') a second), $threads threads"
