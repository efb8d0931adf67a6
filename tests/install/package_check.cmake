# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DCPACK=<cpack> -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -P package_check.cmake
#
# Builds the Debian package from the build's install rules into <scratch> and reads it
# back: the files it holds (exactly the installed game: the program, help file,
# desktop entry, icons, metainfo, manual page, copyright file and changelog), its name
# and version, the dependencies dpkg-shlibdeps found for the program, and what
# lintian (Debian's package checker) says of it: no error and no warning.
cmake_minimum_required(VERSION 3.25)

find_program(dpkg_deb dpkg-deb)
find_program(dpkg_shlibdeps dpkg-shlibdeps)
if(NOT dpkg_deb)
  message("SKIPPED: dpkg-deb is not installed, so no Debian package can be built or read")
  return()
endif()
if(NOT dpkg_shlibdeps)
  message("SKIPPED: dpkg-shlibdeps (package dpkg-dev) is not installed, so the package's "
          "dependencies cannot be found")
  return()
endif()

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CPACK} -G DEB -B ${WORK_DIR} --config ${BUILD_DIR}/CPackConfig.cmake
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed (${rc}):\n${out}\n${err}")
endif()
file(GLOB debs ${WORK_DIR}/korvalis_*.deb)
list(LENGTH debs n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "cpack made ${n} packages named korvalis_*.deb: ${debs}")
endif()
get_filename_component(deb_name ${debs} NAME)

set(failures "")
macro(fail text)
  list(APPEND failures "${text}")
  message(STATUS "FAIL: ${text}")
endmacro()

if(NOT deb_name MATCHES "^korvalis_1\\.3\\.3\\.5-2_[a-z0-9]+\\.deb$")
  fail("the package is named ${deb_name}, not korvalis_1.3.3.5-2_<arch>.deb")
endif()

# The files, each with its mode; directories are left out.
execute_process(COMMAND ${dpkg_deb} --contents ${debs} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb --contents failed")
endif()
message(STATUS "${deb_name}:\n${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(files "")
foreach(line ${lines})
  if(line MATCHES "^(-[rwx-]+) [^ ]+ +[0-9]+ [0-9-]+ [0-9:]+ \\./(.+)$")
    list(APPEND files "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
  endif()
endforeach()
# The network module, where the program looks for it (next to its games folder).
set(want "-rwxr-xr-x usr/games/korvalis" "-rw-r--r-- ${MODULE}"
         "-rw-r--r-- usr/share/applications/korvalis.desktop"
         "-rw-r--r-- usr/share/doc/korvalis/copyright"
         "-rw-r--r-- usr/share/doc/korvalis/changelog.Debian.gz"
         "-rw-r--r-- usr/share/korvalis/ajutor.hlp" "-rw-r--r-- usr/share/korvalis/help_en.hlp"
         "-rw-r--r-- usr/share/man/man6/korvalis.6.gz"
         "-rw-r--r-- usr/share/metainfo/io.github.korvalis.korvalis.metainfo.xml"
         "-rw-r--r-- usr/share/icons/hicolor/scalable/apps/korvalis.svg")
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND want "-rw-r--r-- usr/share/icons/hicolor/${size}x${size}/apps/korvalis.png")
endforeach()
list(SORT want)
list(SORT files)
if(NOT files STREQUAL want)
  set(missing ${want})
  list(REMOVE_ITEM missing ${files})
  set(extra ${files})
  list(REMOVE_ITEM extra ${want})
  fail("the package's files differ: missing [${missing}], not wanted [${extra}]")
endif()

# The control fields.
foreach(field Package Version Section Depends Maintainer Description)
  execute_process(COMMAND ${dpkg_deb} --field ${debs} ${field} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(field_${field} "${value}")
endforeach()
if(NOT field_Package STREQUAL "korvalis" OR NOT field_Version STREQUAL "1.3.3.5-2"
   OR NOT field_Section STREQUAL "games")
  fail("package ${field_Package}, version ${field_Version}, section ${field_Section}")
endif()
# From dpkg-shlibdeps: the Qt libraries, SDL2 and the C++ runtime, each with a version.
foreach(lib libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libsdl2-2.0-0 libstdc\\+\\+6
            libc6)
  if(NOT field_Depends MATCHES "(^|, )${lib} \\(>= [^)]+\\)")
    fail("Depends has no versioned ${lib}: ${field_Depends}")
  endif()
endforeach()
if(NOT field_Depends MATCHES "(^|, )fonts-liberation2(,|$)")
  fail("Depends does not name the font the windows use: ${field_Depends}")
endif()
if(NOT field_Depends MATCHES "(^|, )qt6-wayland(,|$)")
  fail("Depends does not name Qt's Wayland plugin: ${field_Depends}")
endif()
# Debian wraps a description at 80 columns; each line of the extended one starts with
# a space.
string(REPLACE "\n" ";" description_lines "${field_Description}")
foreach(line ${description_lines})
  string(LENGTH "${line}" n)
  if(n GREATER 80)
    fail("a description line is ${n} columns long: '${line}'")
  endif()
endforeach()
if(field_Maintainer STREQUAL "" OR field_Description STREQUAL "")
  fail("the package has no maintainer or no description")
endif()

# lintian, as Debian checks a package it takes: any error (E:) or warning (W:) fails.
# Its informational notes (I:) are shown, not counted.
find_program(lintian lintian)
if(lintian)
  execute_process(COMMAND ${lintian} --no-cfg --display-info --tag-display-limit 0 ${debs}
    RESULT_VARIABLE lrc OUTPUT_VARIABLE lout ERROR_VARIABLE lerr)
  message(STATUS "lintian (${lrc}):\n${lout}${lerr}")
  string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" complaints "${lout}")
  if(complaints OR NOT lrc EQUAL 0)
    fail("lintian finds errors or warnings (${lrc}):${complaints}\n${lerr}")
  endif()
else()
  message(STATUS "lintian is not installed: the package is not checked by it")
endif()

if(failures)
  list(LENGTH failures n)
  message(FATAL_ERROR "${n} package check(s) failed")
endif()
message(STATUS "package checks passed: ${deb_name}")
