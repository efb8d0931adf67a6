#!/usr/bin/env bash
# Start-up time of the program to a shown main window, and its resident memory then.
#   bench/startup.sh [runs]      (default 9; needs the build in build/)
# Uses the real display when there is one, else Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
probe=${KORVALIS_BUILD_DIR:-build}/bench/startup_probe
cmake --build "${KORVALIS_BUILD_DIR:-build}" --target startup_probe >/dev/null
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}; fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
times=()
rss=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    out=$(cd "$work" && "$OLDPWD/$probe")
    shown=$(echo "$out" | awk '/^shown/ {print $2}')
    times+=($(( (shown - start) / 1000000 )))
    rss+=($(echo "$out" | awk '/^shown/ {print $4}'))
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "start-up to shown window over $runs runs: median $(median "${times[@]}") ms (all: ${times[*]})"
echo "resident memory after start-up: median $(( $(median "${rss[@]}") / 1024 )) MB"
