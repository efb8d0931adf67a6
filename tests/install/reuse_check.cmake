# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cmake -DSOURCE_DIR=<source> -P reuse_check.cmake
#
# Every file of the checkout names its copyright and licence, in a header of its own or
# through .reuse/dep5, and each licence named has its text in LICENSES/: `reuse lint`
# (Debian's reuse package) finds no file without its copyright, licence or licence text.
cmake_minimum_required(VERSION 3.25)

find_program(reuse reuse)
if(NOT reuse)
  message("SKIPPED: reuse is not installed, so the licence headers are not checked")
  return()
endif()
execute_process(COMMAND ${reuse} --root ${SOURCE_DIR} lint
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "reuse lint (${rc}): a file lacks its copyright, its licence or the licence text "
                      "(tools/spdx_headers.sh adds the missing headers):\n${out}\n${err}")
endif()
message(STATUS "${out}")
