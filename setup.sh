#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Korvalis set-up: installs what is missing, configures, builds, then plays or tests.
#   ./setup.sh play    build the game (only its own targets) and run it, its files in build/play
#   ./setup.sh test    build and run the whole test suite (no display or sound needed)
#   ./setup.sh package build the game and make its Debian package, build/korvalis_*.deb
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libsdl2-dev libgtest-dev
          libbenchmark-dev fonts-liberation2 qt6-l10n-tools
          dpkg-dev file appstream desktop-file-utils reuse lintian
          weston qt6-wayland libminiupnpc-dev libnatpmp-dev
          miniupnpd nftables iproute2)
build_dir=${KORVALIS_BUILD_DIR:-build}

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
        # The tests run routers of their own in network namespaces; the system's
        # miniupnpd service, which the package may start, is stopped and kept off.
        if [[ " ${missing[*]} " == *" miniupnpd "* ]]; then
            systemctl disable --now miniupnpd >/dev/null 2>&1 ||
                { service miniupnpd stop; update-rc.d miniupnpd disable; } >/dev/null 2>&1 || true
        fi
    else
        echo "Missing packages. Run this, then try again:"
        echo "  sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
}

configure() {
    if [ ! -f "$build_dir/build.ninja" ]; then
        cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
}

configure_and_build() {
    configure
    cmake --build "$build_dir" "$@"
}

case "${1:-}" in
play)
    install_missing
    # The game and its help file only, not the tests and benchmarks; its options and
    # games list go to a data folder of the build, never into the checkout.
    configure_and_build --target korvalis
    exec "$build_dir/src/app/korvalis" --data-dir "$build_dir/play"
    ;;
test)
    install_missing
    configure_and_build
    export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
    cd "$build_dir"
    exec ctest --output-on-failure -j "$(nproc)"
    ;;
package)
    install_missing
    configure_and_build --target korvalis_game
    cd "$build_dir"
    rm -f korvalis_*.deb
    cpack -G DEB
    echo "Install it with: sudo apt-get install ./$(ls korvalis_*.deb)  (from $build_dir)"
    ;;
*)
    echo "usage: $0 play|test|package" >&2
    exit 2
    ;;
esac
