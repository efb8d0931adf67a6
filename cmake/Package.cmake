# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, made by CPack from the install rules:
#   cpack -G DEB (in the build folder), or ./setup.sh package
# gives korvalis_<version>-1_<arch>.deb. Its library dependencies come from
# dpkg-shlibdeps (package dpkg-dev); the font the windows are laid out in is named
# by hand, as no library links it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvalis)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Korvalis developers")
set(CPACK_PACKAGE_CONTACT "The Korvalis developers <korvalis@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-player board game of hidden aircraft")
# Each line of the description within 80 columns, as Debian asks (lintian counts them).
set(CPACK_PACKAGE_DESCRIPTION "\
Each player hides three aircraft on a 10 x 10 grid, then the players take
turns bombing each other's grid: a bomb on a cockpit shoots that aircraft
down. Play against a second copy over the network, with a chat, or against
the computer at a strength from 1 to 10. Sound cues, spoken commentary, a
games list and a help file, in Romanian or English.")
# The program's built-in help path is the install prefix's: a package made from a
# build for another prefix would look for its help in the wrong place first.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
if(NOT CMAKE_INSTALL_PREFIX STREQUAL CPACK_PACKAGING_INSTALL_PREFIX)
  message(STATUS "Note: CMAKE_INSTALL_PREFIX is ${CMAKE_INSTALL_PREFIX}: the package installs into "
                  "/usr, so build it from a build configured with -DCMAKE_INSTALL_PREFIX=/usr")
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KORVALIS_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KORVALIS_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL 2 is loaded at the first sound rather than linked, so dpkg-shlibdeps does not
# see it; 2.0.18 brought SDL_GetTicks64.
# qt6-wayland is Qt's Wayland platform plugin: without it a Wayland desktop shows the
# windows only through XWayland, and one without XWayland not at all.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libsdl2-2.0-0 (>= 2.0.18), qt6-wayland")
# Only what is installed is built before packaging, not the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
