# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The build as Debian makes a game's package, read before the install folders are
# known and the targets made:
# - the prefix is /usr unless one is named (-DCMAKE_INSTALL_PREFIX=...), so the help
#   file's built-in path is the package's, /usr/share/korvalis;
# - the program goes to <prefix>/games, where Debian keeps games (/usr/games);
# - the hardening flags of dpkg-buildflags with every feature on (fortify, stack
#   protector, format checks, relro and bindnow), in the optimised builds; the
#   optimisation and debug flags stay the build type's. Without dpkg-buildflags
#   (package dpkg-dev) the build is as it was, and says so.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /usr CACHE PATH "Install prefix" FORCE)
endif()
# Once per build folder, so a folder configured before still moves to games/, and a
# later -DCMAKE_INSTALL_BINDIR=... is kept.
if(NOT KORVALIS_BINDIR_CHOSEN)
  set(CMAKE_INSTALL_BINDIR games CACHE PATH "Where the program is installed, under the prefix" FORCE)
  set(KORVALIS_BINDIR_CHOSEN ON CACHE INTERNAL "")
endif()

option(KORVALIS_HARDENING "Build with the hardening flags of dpkg-buildflags" ON)
if(KORVALIS_HARDENING AND NOT KORVALIS_FUZZ)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
      if(NOT rc EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
      endif()
      separate_arguments(flags UNIX_COMMAND "${flags}")
      # The build type chooses optimisation and debug information; the source's
      # file names stay as they are.
      list(FILTER flags EXCLUDE REGEX "^-(g|O.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
      set(hardening_${kind} ${flags})
    endforeach()
    # _FORTIFY_SOURCE needs the optimiser: not in a Debug build.
    foreach(flag ${hardening_CPPFLAGS})
      add_compile_options("$<$<AND:$<COMPILE_LANGUAGE:CXX>,$<NOT:$<CONFIG:Debug>>>:${flag}>")
    endforeach()
    foreach(flag ${hardening_CXXFLAGS})
      add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${flag}>")
    endforeach()
    add_link_options(${hardening_LDFLAGS})
    message(STATUS "Hardening flags: ${hardening_CPPFLAGS} ${hardening_CXXFLAGS} ${hardening_LDFLAGS}")
  else()
    message(STATUS "dpkg-buildflags (package dpkg-dev) not found: built without Debian's hardening flags")
  endif()
endif()
