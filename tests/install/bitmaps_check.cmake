# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DTOOL=<make_bitmaps> -DRESOURCES=<resources> -DWORK_DIR=<scratch> -P bitmaps_check.cmake
#
# Runs the bitmap generator into a scratch folder and compares what it writes with the
# committed files byte for byte: the same files, none missing, none extra.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${TOOL} ${WORK_DIR} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_bitmaps failed (${rc}): ${err}")
endif()
set(failures 0)
foreach(sub bitmaps icons)
  file(GLOB made RELATIVE ${WORK_DIR}/${sub} ${WORK_DIR}/${sub}/*)
  file(GLOB committed RELATIVE ${RESOURCES}/${sub} ${RESOURCES}/${sub}/*)
  list(SORT made)
  list(SORT committed)
  if(NOT made STREQUAL committed)
    message(STATUS "FAIL: ${sub}: made ${made}, committed ${committed}")
    math(EXPR failures "${failures} + 1")
  endif()
  foreach(f ${made})
    if(EXISTS ${RESOURCES}/${sub}/${f})
      execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${sub}/${f}
                              ${RESOURCES}/${sub}/${f} RESULT_VARIABLE differ)
      if(NOT differ EQUAL 0)
        message(STATUS "FAIL: ${sub}/${f} differs from the committed file")
        math(EXPR failures "${failures} + 1")
      endif()
    endif()
  endforeach()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} difference(s): run make_bitmaps on resources/ and commit")
endif()
message(STATUS "the committed bitmaps and icons are what the generator makes")
