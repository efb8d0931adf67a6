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

# Context switches of each thread of process $1 so far, a line "<tid> <count>" each.
switches() {
    local t
    for t in /proc/"$1"/task/*; do
        awk -v tid="${t##*/}" '/^(non)?voluntary_ctxt_switches:/ {n += $2}
            END {if (NR) print tid, n + 0}' "$t/status" 2>/dev/null || true
    done
}
# The wake-ups between two such lists: per thread, what it did since the first (all
# of it for a thread started since). A thread that ended meanwhile is not counted,
# so the sum never goes below zero when threads exit.
wakeups() {
    awk 'NR == FNR {before[$1] = $2; next} {n += $2 - ($1 in before ? before[$1] : 0)}
         END {print n + 0}' "$1" "$2"
}
if ! command -v Xvfb >/dev/null; then echo "no Xvfb: the whole program is not measured"; exit 0; fi
work=$(mktemp -d)
trap '[ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null; [ -n "${game:-}" ] && kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
# A private X server on a display number it picks itself (one nobody uses); stop
# when it does not start rather than measure on someone else's server.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" >/dev/null 2>&1 &
xvfb=$!
number=""
read -r -t 10 number <"$work/displayfd" || true
if [ -z "$number" ] || ! kill -0 "$xvfb" 2>/dev/null; then echo "Xvfb did not start" >&2; exit 1; fi
display=":$number"
(cd "$work" && HOME="$work" DISPLAY=$display exec "$OLDPWD/$build/src/app/korvalis") >/dev/null 2>&1 &
game=$!
sleep 3  # shown, start cue played and ended, the device closed
switches "$game" >"$work/before"
sleep "$seconds"
switches "$game" >"$work/after"
n=$(wakeups "$work/before" "$work/after")
threads=$(wc -l <"$work/after")
echo "the program idle $seconds s after its start cue: $n wake-ups" \
     "($(awk -v n="$n" -v s="$seconds" 'BEGIN {printf "%.2f", n / s}') a second), $threads threads"
