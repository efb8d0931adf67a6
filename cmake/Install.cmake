# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Desktop integration under the prefix's share folder: the desktop entry and the icons.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/korvalis.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The icons of the hicolor theme, made by tools/bitmaps: a bitmap for every size a
# desktop asks for, and the scalable one.
set(KORVALIS_ICON_SIZES 16 22 24 32 48 64 128 256)
foreach(size ${KORVALIS_ICON_SIZES})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/korvalis_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME korvalis.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/korvalis.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The AppStream metadata a software centre shows. The screenshots are those of
# docs/screenshots, named by the address they are published at.
set(KORVALIS_APP_ID io.github.korvalis.korvalis)
set(KORVALIS_HOMEPAGE "https://github.com/korvalis/korvalis" CACHE STRING
    "The game's home page, named in the AppStream metadata")
set(KORVALIS_SCREENSHOTS_URL
    "https://raw.githubusercontent.com/korvalis/korvalis/main/docs/screenshots" CACHE STRING
    "Where docs/screenshots is published, for the AppStream metadata")
configure_file(${PROJECT_SOURCE_DIR}/packaging/korvalis.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${KORVALIS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${KORVALIS_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page, in the games section, compressed as Debian keeps manual pages
# (gzip -n: no name or time stamp in the file, so it is the same on every build).
configure_file(${PROJECT_SOURCE_DIR}/packaging/korvalis.6.in ${PROJECT_BINARY_DIR}/packaging/korvalis.6
               @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/korvalis.6.gz
  COMMAND ${GZIP_PROGRAM} -9 -n -f -k ${PROJECT_BINARY_DIR}/packaging/korvalis.6
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/korvalis.6
  COMMENT "Compressing the manual page")
add_custom_target(korvalis_manpage ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/korvalis.6.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/korvalis.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The package's documentation as Debian keeps it: the machine-readable copyright file
# and the changelog of the package, compressed (gzip -n, the same on every build).
set(KORVALIS_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/korvalis)
# The package's own revision (the n of <version>-n), as the changelog tells its history.
set(KORVALIS_PACKAGE_RELEASE 2)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${KORVALIS_DOC_DIR})
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in
               ${PROJECT_BINARY_DIR}/packaging/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
  COMMAND ${GZIP_PROGRAM} -9 -n -f -k ${PROJECT_BINARY_DIR}/packaging/changelog.Debian
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian
  COMMENT "Compressing the package's changelog")
add_custom_target(korvalis_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz DESTINATION ${KORVALIS_DOC_DIR})

# Everything the installed game is made of, for `setup.sh play` and `setup.sh package`
# to build without the tests and the benchmarks.
add_custom_target(korvalis_game DEPENDS korvalis korvalis_manpage korvalis_changelog)
