# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later

# korvalis_library(<name> DEPS ...): one static library per source folder, made of
# every .cpp/.h in that folder; headers are included as "<folder>/<file>.h".
function(korvalis_library name)
  cmake_parse_arguments(K "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(korvalis_${name} STATIC ${srcs})
  target_include_directories(korvalis_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(korvalis_${name} PUBLIC ${K_DEPS})
  korvalis_moc_follows_sources(korvalis_${name} "${srcs}")
endfunction()

# CMake 3.25's Ninja rule for the moc step depends only on the headers it found last
# time, so a header with Q_OBJECT added to a folder later was not run through moc (an
# "undefined reference to vtable" until the build folder was removed). When the folder's
# list of files changes, the step's stamp is removed, so it runs again.
function(korvalis_moc_follows_sources target srcs)
  list(JOIN srcs "\n" listed)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(before "")
  if(EXISTS ${list_file})
    file(READ ${list_file} before)
  endif()
  if(NOT before STREQUAL listed)
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    file(WRITE ${list_file} "${listed}")
  endif()
endfunction()

# korvalis_test(<name> DEPS ... [SLOW <gtest pattern>...]): one test program per folder of
# tests/, made of every .cpp in it, linked with the shared test support (scripted host,
# fixed random, ...). It runs headless: offscreen Qt platform and SDL's dummy audio driver.
# The program is one ctest entry labelled "fast"; the tests matching a SLOW pattern (over a
# second or so: soaks, real-audio timing) run instead as <name>_slow, labelled "slow", so
# `ctest -L fast` takes seconds and a plain `ctest` still runs everything.
function(korvalis_test name)
  cmake_parse_arguments(K "" "TIMEOUT" "DEPS;SLOW" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(test_${name} ${srcs})
  target_link_libraries(test_${name} PRIVATE korvalis_testsupport ${K_DEPS})
  korvalis_moc_follows_sources(test_${name} "${srcs}")
  if(NOT K_TIMEOUT)
    set(K_TIMEOUT 300)
  endif()
  set(env "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;QT_LOGGING_RULES=qt.qpa.*=false")
  # The program's network module, which a test's copies of the program load.
  if(TARGET korvalis_network_module)
    add_dependencies(test_${name} korvalis_network_module)
    list(APPEND env "KORVALIS_NETWORK_MODULE=$<TARGET_FILE:korvalis_network_module>")
  endif()
  if(K_SLOW)
    list(JOIN K_SLOW ":" slow)
    add_test(NAME ${name} COMMAND test_${name} --gtest_filter=-${slow})
    add_test(NAME ${name}_slow COMMAND test_${name} --gtest_filter=${slow})
    set_tests_properties(${name}_slow PROPERTIES TIMEOUT ${K_TIMEOUT} LABELS slow
      ENVIRONMENT "${env}")
  else()
    add_test(NAME ${name} COMMAND test_${name})
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${K_TIMEOUT} LABELS fast ENVIRONMENT "${env}")
endfunction()
