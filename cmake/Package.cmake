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
set(CPACK_PACKAGE_DESCRIPTION "\
Each player hides three aircraft on a 10 x 10 grid, then the players take turns
bombing each other's grid: a bomb on a cockpit shoots that aircraft down. Play
against a second copy over the network, with a chat, or against the computer at a
strength from 1 to 10. Sound cues, spoken commentary, a games list and a help file.
The game's texts are Romanian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KORVALIS_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL 2 is loaded at the first sound rather than linked, so dpkg-shlibdeps does not
# see it; 2.0.18 brought SDL_GetTicks64.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libsdl2-2.0-0 (>= 2.0.18)")
# Without it Qt runs a Wayland session's windows through XWayland.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
# Only what is installed is built before packaging, not the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
