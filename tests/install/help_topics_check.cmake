# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cmake -DSOURCE_DIR=<source> -P help_topics_check.cmake
#
# The English help (help/help_en.hlp) has exactly the topics of the Romanian one
# (help/ajutor.hlp), in the same order, with the same names and context numbers, and a
# title for each; the links of each lead to topics that exist.
cmake_minimum_required(VERSION 3.25)

foreach(file ajutor help_en)
  file(STRINGS ${SOURCE_DIR}/help/${file}.hlp ${file}_topics ENCODING UTF-8 REGEX "^@topic ")
  file(STRINGS ${SOURCE_DIR}/help/${file}.hlp ${file}_titles ENCODING UTF-8 REGEX "^@title .")
  file(STRINGS ${SOURCE_DIR}/help/${file}.hlp ${file}_text ENCODING UTF-8 REGEX "^[^#]")
endforeach()
if(NOT ajutor_topics STREQUAL help_en_topics)
  message(FATAL_ERROR "the topics differ:\najutor.hlp: ${ajutor_topics}\nhelp_en.hlp: ${help_en_topics}")
endif()
list(LENGTH help_en_topics n_topics)
list(LENGTH help_en_titles n_titles)
if(NOT n_topics EQUAL n_titles)
  message(FATAL_ERROR "help_en.hlp has ${n_topics} topics and ${n_titles} titles")
endif()
set(names "")
foreach(t ${help_en_topics})
  string(REGEX REPLACE "^@topic ([^ ]+).*" "\\1" name "${t}")
  list(APPEND names "${name}")
endforeach()
string(REGEX MATCHALL "\\[\\[[a-z_0-9]+" links "${help_en_text}")
# Square brackets would hold a CMake list together: the names alone.
string(REPLACE "[[" "" links "${links}")
foreach(target ${links})
  list(FIND names "${target}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "help_en.hlp links to the topic '${target}', which it does not have")
  endif()
endforeach()
message(STATUS "${n_topics} topics in both help files")
