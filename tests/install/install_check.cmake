# cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -P install_check.cmake
#
# Installs the build into <scratch>/prefix, checks that the program, its help file,
# the desktop entry and the icon are where a desktop expects them, then starts the
# installed program offscreen from <scratch>/elsewhere and lets it run for a moment:
# it must still be running when it is stopped.
cmake_minimum_required(VERSION 3.25)

foreach(v BUILD_DIR WORK_DIR)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} is not set")
  endif()
endforeach()

set(prefix ${WORK_DIR}/prefix)
set(elsewhere ${WORK_DIR}/elsewhere)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${prefix} ${elsewhere})

set(failures "")
macro(fail text)
  list(APPEND failures "${text}")
  message(STATUS "FAIL: ${text}")
endmacro()

# The install itself.
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}\n${err}")
endif()

# What lands where.
set(program ${prefix}/bin/korvalis)
set(help ${prefix}/share/korvalis/ajutor.hlp)
set(desktop ${prefix}/share/applications/korvalis.desktop)
set(icon ${prefix}/share/icons/hicolor/32x32/apps/korvalis.png)
foreach(f ${program} ${help} ${desktop} ${icon})
  if(NOT EXISTS ${f})
    fail("missing ${f}")
  endif()
endforeach()
if(EXISTS ${program})
  file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${program} RESOLVED_DEPENDENCIES_VAR deps
       UNRESOLVED_DEPENDENCIES_VAR missing_deps)
  if(missing_deps)
    fail("the installed program needs libraries that are not found: ${missing_deps}")
  endif()
  execute_process(COMMAND test -x ${program} RESULT_VARIABLE not_x)
  if(NOT not_x EQUAL 0)
    fail("${program} is not executable")
  endif()
endif()
if(EXISTS ${help})
  file(SIZE ${help} help_size)
  if(help_size EQUAL 0)
    fail("the help file is empty")
  endif()
endif()

# The desktop entry: names in English and Romanian, the categories, the command and
# an icon name that is the installed icon's.
if(EXISTS ${desktop})
  file(STRINGS ${desktop} lines)
  foreach(want "[Desktop Entry]" "Type=Application" "Name=Korvalis" "Exec=korvalis"
               "Icon=korvalis" "Categories=Game;BoardGame;")
    list(FIND lines "${want}" at)
    if(at EQUAL -1)
      fail("korvalis.desktop has no line '${want}'")
    endif()
  endforeach()
  list(FILTER lines INCLUDE REGEX "^Name\\[ro\\]=.+")
  if(NOT lines)
    fail("korvalis.desktop has no Romanian name (Name[ro]=)")
  endif()
  find_program(validate desktop-file-validate)
  if(validate)
    execute_process(COMMAND ${validate} ${desktop} RESULT_VARIABLE vrc OUTPUT_VARIABLE vout
                    ERROR_VARIABLE vout)
    if(NOT vrc EQUAL 0)
      fail("desktop-file-validate: ${vout}")
    endif()
  endif()
endif()

# The icon: a PNG of 32 x 32 pixels (signature, then the IHDR width and height).
if(EXISTS ${icon})
  file(READ ${icon} head LIMIT 24 HEX)
  if(NOT head MATCHES "^89504e470d0a1a0a0000000d49484452(........)(........)$")
    fail("the icon is not a PNG")
  elseif(NOT CMAKE_MATCH_1 STREQUAL "00000020" OR NOT CMAKE_MATCH_2 STREQUAL "00000020")
    fail("the icon is not 32 x 32 (IHDR ${CMAKE_MATCH_1} x ${CMAKE_MATCH_2})")
  endif()
endif()

# The installed program, started from another working directory, offscreen, for 1.5 s.
# Stopped by the timeout it is well; ending on its own before that is a failure.
if(EXISTS ${program})
  if(NOT DEFINED ENV{QT_QPA_PLATFORM})
    set(ENV{QT_QPA_PLATFORM} offscreen)
  endif()
  if(NOT DEFINED ENV{SDL_AUDIODRIVER})
    set(ENV{SDL_AUDIODRIVER} dummy)
  endif()
  execute_process(COMMAND ${program} WORKING_DIRECTORY ${elsewhere} TIMEOUT 1.5
    RESULT_VARIABLE run_rc OUTPUT_VARIABLE run_out ERROR_VARIABLE run_err)
  if(NOT run_rc MATCHES "timeout")
    fail("the installed program ended at start (${run_rc}):\n${run_out}\n${run_err}")
  endif()
  file(GLOB left_in_bin RELATIVE ${prefix}/bin ${prefix}/bin/*)
  if(NOT left_in_bin STREQUAL "korvalis")
    fail("the program wrote beside itself: ${left_in_bin}")
  endif()
endif()

if(failures)
  list(LENGTH failures n)
  message(FATAL_ERROR "${n} install check(s) failed")
endif()
message(STATUS "install checks passed under ${prefix}")
