#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes a picture of every window, at normal size and enlarged, into docs/screenshots/.
# The pictures come from the ScreenshotsTest of the end-to-end test program, run
# offscreen: it plays the states shown (idle, placing, mid-battle with the chat panel
# open, each dialog) and saves what the windows draw.
#
#   tools/screenshots/make_screenshots.sh [build-dir] [out-dir]
#
# build-dir defaults to build-screenshots in the source tree (configured when missing);
# out-dir defaults to docs/screenshots.
#
# The boards alone, every animation's frames and the artwork come from another program
# built with the tests: build/tests/tools_screenshots/board_shots OUT-DIR.
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-screenshots}
out=${2:-$root/docs/screenshots}
jobs=${JOBS:-2}

if [ ! -f "$build/CMakeCache.txt" ]; then
    generator=""
    command -v ninja >/dev/null 2>&1 && generator="-G Ninja"
    # shellcheck disable=SC2086
    cmake -S "$root" -B "$build" $generator -DKORVALIS_BENCH=OFF
fi
cmake --build "$build" --target test_e2e -j "$jobs"

mkdir -p "$out"
rm -f "$out"/*.png
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy QT_LOGGING_RULES='qt.qpa.*=false' \
    KORVALIS_SCREENSHOT_DIR="$out" \
    "$build/tests/e2e/test_e2e" --gtest_filter='*ScreenshotsTest.*'

count=$(ls "$out"/*.png 2>/dev/null | wc -l)
echo "$count pictures in $out"
[ "$count" -gt 0 ]
