# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<source> -DWORK_DIR=<scratch> -P translations_check.cmake
#
# Every text the player sees has its English: lupdate finds the texts of the sources
# (Tr() and QT_TRID_NOOP, the Romanian text being the key) and each must have a
# finished translation in resources/translations/korvalis_en.ts
# (tools/translations/update_ts.py adds the new ones to fill in).
cmake_minimum_required(VERSION 3.25)

if(NOT LUPDATE OR NOT EXISTS "${LUPDATE}")
  message("SKIPPED: lupdate (package qt6-l10n-tools) is not installed")
  return()
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${LUPDATE} -silent -tr-function-alias qtTrId+=Tr -locations none
                        -no-obsolete ${SOURCE_DIR}/src -ts ${WORK_DIR}/found.ts
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${rc}): ${err}")
endif()
# lupdate writes the keys unescaped, one message a line. A semicolon would split
# CMake's lists: here it stands as "@semi@", in both files' keys.
file(READ ${WORK_DIR}/found.ts found_text)
string(REPLACE ";" "@semi@" found_text "${found_text}")
string(REGEX MATCHALL "<message id=\"[^\n]*\">\n" found "${found_text}")
list(TRANSFORM found REPLACE "^<message id=\"(.*)\">\n$" "\\1")

# The translation file: each message's key (escaped) and whether it is finished.
file(READ ${SOURCE_DIR}/resources/translations/korvalis_en.ts ts)
string(REPLACE ";" "@semi@" ts "${ts}")
string(REGEX MATCHALL "<message id=\"[^\"]*\">[^<]*<source>[^<]*</source>[^<]*<translation[^>]*>[^<]*</translation>"
       messages "${ts}")
set(done "")
foreach(m ${messages})
  if(m MATCHES "<message id=\"([^\"]*)\">.*<translation>([^<]+)</translation>")
    set(key "${CMAKE_MATCH_1}")
    string(REPLACE "&lt@semi@" "<" key "${key}")
    string(REPLACE "&gt@semi@" ">" key "${key}")
    string(REPLACE "&quot@semi@" "\"" key "${key}")
    string(REPLACE "&#x27@semi@" "'" key "${key}")
    string(REPLACE "&amp@semi@" "&" key "${key}")
    list(APPEND done "${key}")
  endif()
endforeach()

set(missing "")
foreach(key ${found})
  list(FIND done "${key}" at)
  if(at EQUAL -1)
    list(APPEND missing "${key}")
  endif()
endforeach()
list(LENGTH found n_found)
if(missing)
  list(LENGTH missing n)
  list(JOIN missing "\n  " shown)
  message(FATAL_ERROR "${n} of ${n_found} texts have no English translation in "
                      "korvalis_en.ts (run tools/translations/update_ts.py, then translate):\n  ${shown}")
endif()
message(STATUS "all ${n_found} texts have their English translation")
