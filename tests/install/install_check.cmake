# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<source> -DWORK_DIR=<scratch> -P install_check.cmake
#
# Installs the build into <scratch>/prefix and checks that the program, its help file,
# the desktop entry, the icons, the AppStream metadata and the manual page are where a
# desktop expects them and say what they should; that the command line answers --help
# and --version and refuses what it does not know, with a display and without; then
# starts the installed program offscreen from <scratch>/elsewhere and lets it run for a
# moment: it must still be running when it is stopped, and a data folder named on its
# command line (or the per-user one the desktop entry names) is the only place it touches.
cmake_minimum_required(VERSION 3.25)

foreach(v BUILD_DIR SOURCE_DIR WORK_DIR MODULE_FROM_BIN)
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
set(program ${prefix}/games/korvalis)
set(help ${prefix}/share/korvalis/ajutor.hlp)
set(desktop ${prefix}/share/applications/korvalis.desktop)
set(icon_sizes 16 22 24 32 48 64 128 256)
set(icons "")
foreach(size ${icon_sizes})
  list(APPEND icons ${prefix}/share/icons/hicolor/${size}x${size}/apps/korvalis.png)
endforeach()
set(svg ${prefix}/share/icons/hicolor/scalable/apps/korvalis.svg)
set(metainfo ${prefix}/share/metainfo/io.github.korvalis.korvalis.metainfo.xml)
set(manpage ${prefix}/share/man/man6/korvalis.6.gz)
set(docs ${prefix}/share/doc/korvalis/copyright ${prefix}/share/doc/korvalis/changelog.Debian.gz)
foreach(f ${program} ${help} ${desktop} ${icons} ${svg} ${metainfo} ${manpage} ${docs})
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
  # The network module, where the installed program looks for it, with every library
  # it needs.
  set(module ${prefix}/games/${MODULE_FROM_BIN}/libkorvalis-network.so)
  if(NOT EXISTS ${module})
    fail("the network module is not where the installed program looks: ${module}")
  else()
    file(GET_RUNTIME_DEPENDENCIES MODULES ${module} RESOLVED_DEPENDENCIES_VAR module_deps
         UNRESOLVED_DEPENDENCIES_VAR missing_module_deps)
    if(missing_module_deps)
      fail("the network module needs libraries that are not found: ${missing_module_deps}")
    endif()
    list(FILTER module_deps INCLUDE REGEX "libQt6Network")
    if(NOT module_deps)
      fail("the network module does not bring Qt Network")
    endif()
    list(FILTER deps INCLUDE REGEX "libQt6Network|libminiupnpc|libnatpmp")
    if(deps)
      fail("the installed program itself links the network libraries: ${deps}")
    endif()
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
  foreach(want "[Desktop Entry]" "Type=Application" "Name=Korvalis" "Exec=korvalis --user-data"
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

# The icons: at each size a PNG of that many pixels square (signature, then the IHDR
# width and height), with an alpha channel (colour type 6) for the rounded corners.
foreach(size ${icon_sizes})
  set(icon ${prefix}/share/icons/hicolor/${size}x${size}/apps/korvalis.png)
  if(EXISTS ${icon})
    file(READ ${icon} head LIMIT 26 HEX)
    math(EXPR want_side "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" want_side "${want_side}")
    string(LENGTH "${want_side}" n)
    math(EXPR pad "8 - ${n}")
    string(REPEAT "0" ${pad} zeros)
    set(want_side "${zeros}${want_side}")
    if(NOT head MATCHES "^89504e470d0a1a0a0000000d49484452(........)(........)08(..)$")
      fail("the ${size} px icon is not a PNG")
    elseif(NOT CMAKE_MATCH_1 STREQUAL want_side OR NOT CMAKE_MATCH_2 STREQUAL want_side)
      fail("the ${size} px icon is ${CMAKE_MATCH_1} x ${CMAKE_MATCH_2} (hex)")
    elseif(NOT CMAKE_MATCH_3 STREQUAL "06")
      fail("the ${size} px icon has no alpha channel (colour type ${CMAKE_MATCH_3})")
    endif()
  endif()
endforeach()
# The scalable icon: an SVG document on a square view box, with nothing it would load
# from elsewhere (no external references, no script, no embedded raster).
if(EXISTS ${svg})
  file(READ ${svg} svg_text)
  if(NOT svg_text MATCHES "^<\\?xml[^>]*\\?>[ \n]*<svg xmlns=\"http://www.w3.org/2000/svg\"")
    fail("korvalis.svg does not begin as an SVG document")
  elseif(NOT svg_text MATCHES "viewBox=\"0 0 ([0-9]+) ([0-9]+)\""
         OR NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
    fail("korvalis.svg has no square view box")
  elseif(svg_text MATCHES "<script|<image|xlink:href|href=\"http")
    fail("korvalis.svg refers to something outside itself")
  elseif(NOT svg_text MATCHES "</svg>[ \n]*$")
    fail("korvalis.svg does not end its document")
  endif()
endif()

# The AppStream metadata: valid (when appstreamcli is installed), launching the
# installed desktop entry, with English and Romanian texts, the screenshots, a content
# rating and this version's release.
if(EXISTS ${metainfo})
  file(READ ${metainfo} meta)
  foreach(want "<launchable type=\"desktop-id\">korvalis.desktop</launchable>"
               "<icon type=\"stock\">korvalis</icon>" "<summary>" "<summary xml:lang=\"ro\">"
               "<p xml:lang=\"ro\">" "<screenshot type=\"default\">" "<content_rating type=\"oars-1.1\">"
               "<release version=\"1.3.3.5\"" "<binary>korvalis</binary>"
               "<project_license>GPL-3.0-or-later</project_license>" "<metadata_license>CC0-1.0</metadata_license>")
    string(FIND "${meta}" "${want}" at)
    if(at EQUAL -1)
      fail("the metainfo has no ${want}")
    endif()
  endforeach()
  # Each screenshot is one of docs/screenshots.
  string(REGEX MATCHALL "<image type=\"source\"[^>]*>[^<]*/([^/<]+)</image>" images "${meta}")
  if(NOT images)
    fail("the metainfo names no screenshot image")
  endif()
  foreach(image ${images})
    string(REGEX REPLACE ".*/([^/<]+)</image>$" "\\1" name "${image}")
    if(NOT EXISTS ${SOURCE_DIR}/docs/screenshots/${name})
      fail("the metainfo's screenshot ${name} is not in docs/screenshots")
    endif()
  endforeach()
  find_program(appstreamcli appstreamcli)
  if(appstreamcli)
    execute_process(COMMAND ${appstreamcli} validate --no-net ${metainfo}
      RESULT_VARIABLE arc OUTPUT_VARIABLE aout ERROR_VARIABLE aout)
    if(NOT arc EQUAL 0)
      fail("appstreamcli validate: ${aout}")
    endif()
  else()
    message(STATUS "appstreamcli is not installed: the metainfo is not validated")
  endif()
endif()

# The manual page: gzip-compressed troff of section 6 that names the options, the
# files, the port and the environment; read without warnings when man is installed.
if(EXISTS ${manpage})
  execute_process(COMMAND gzip -dc ${manpage} RESULT_VARIABLE zrc OUTPUT_VARIABLE man_text)
  if(NOT zrc EQUAL 0)
    fail("korvalis.6.gz does not decompress")
  endif()
  if(NOT man_text MATCHES "(^|\n)\\.TH KORVALIS 6 [^\n]*\"Korvalis 1\\.3\\.3\\.5\"")
    fail("the manual page has no title line .TH KORVALIS 6 ... \"Korvalis 1.3.3.5\"")
  endif()
  # troff spells a minus sign \-.
  foreach(want "\\-\\-data\\-dir" "\\-\\-user\\-data" "\\-\\-help" "\\-\\-version" "Brevo.opt"
               "Brevo.gls" "ajutor.hlp" "33247" "UDP port 33248" "239.255.51.48"
               "KORVALIS_SOUND_ERRORS" "XDG_DATA_HOME" "QT_QPA_PLATFORM" ".SH EXIT STATUS")
    string(FIND "${man_text}" "${want}" at)
    if(at EQUAL -1)
      fail("the manual page does not say ${want}")
    endif()
  endforeach()
  find_program(man_program man)
  if(man_program)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
        ${man_program} --warnings -E UTF-8 -l ${manpage}
      RESULT_VARIABLE mrc OUTPUT_VARIABLE mout ERROR_VARIABLE merr)
    if(NOT mrc EQUAL 0 OR NOT merr STREQUAL "")
      fail("man -l korvalis.6.gz (${mrc}): ${merr}")
    endif()
  endif()
endif()

# The command line answers without a window: with a display and without one (a
# platform named on the command line stands for a display, and Qt takes it off).
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
set(display_vars DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM)
macro(without_display)
  foreach(v ${display_vars})
    set(saved_${v} "$ENV{${v}}")
    unset(ENV{${v}})
  endforeach()
endmacro()
macro(restore_display)
  foreach(v ${display_vars})
    if(NOT saved_${v} STREQUAL "")
      set(ENV{${v}} "${saved_${v}}")
    endif()
  endforeach()
endmacro()
if(EXISTS ${program})
  foreach(display offscreen none)
    if(display STREQUAL "none")
      without_display()
    endif()
    foreach(case "--help|0|--data-dir <folder>" "-h|0|--user-data" "--version|0|korvalis 1.3.3.5"
                 "--no-such-option|2|Unknown option 'no-such-option'"
                 "surplus|2|Unexpected argument 'surplus'"
                 "-platform,offscreen,--version|0|korvalis 1.3.3.5")
      string(REPLACE "|" ";" case "${case}")
      list(GET case 0 arg)
      string(REPLACE "," ";" arg "${arg}")
      list(GET case 1 want_rc)
      list(GET case 2 want_text)
      execute_process(COMMAND ${program} ${arg} WORKING_DIRECTORY ${elsewhere}
        TIMEOUT 20 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
      string(FIND "${out}${err}" "${want_text}" at)
      if(NOT rc STREQUAL want_rc OR at EQUAL -1)
        fail("'korvalis ${arg}' (display: ${display}) gave ${rc}, not ${want_rc} with '${want_text}':\n${out}${err}")
      endif()
    endforeach()
    if(display STREQUAL "none")
      execute_process(COMMAND ${program} WORKING_DIRECTORY ${elsewhere}
        TIMEOUT 20 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
      if(NOT rc EQUAL 2 OR NOT err MATCHES "no display found")
        fail("without a display the program gave ${rc}, not 2 with 'no display found':\n${out}${err}")
      endif()
      # A Wayland desktop whose compositor is not there (or whose Qt has no Wayland
      # plugin) and no X: the program's own message and status 2, where Qt would abort.
      set(ENV{WAYLAND_DISPLAY} wayland-korvalis-none)
      set(ENV{XDG_RUNTIME_DIR} ${WORK_DIR})
      execute_process(COMMAND ${program} WORKING_DIRECTORY ${elsewhere}
        TIMEOUT 20 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
      if(NOT rc EQUAL 2 OR NOT err MATCHES "no usable display")
        fail("with no Wayland compositor the program gave ${rc}, not 2 with 'no usable display':\n${out}${err}")
      endif()
      unset(ENV{WAYLAND_DISPLAY})
      restore_display()
    endif()
  endforeach()
endif()

# run_installed(<label> <working dir> <args>...): starts the installed program offscreen
# for 1.5 s; stopped by the timeout it is well, ending on its own before that is a failure.
function(run_installed label dir)
  execute_process(COMMAND ${program} ${ARGN} WORKING_DIRECTORY ${dir} TIMEOUT 1.5
    RESULT_VARIABLE run_rc OUTPUT_VARIABLE run_out ERROR_VARIABLE run_err)
  if(NOT run_rc MATCHES "timeout")
    fail("the installed program (${label}) ended at start (${run_rc}):\n${run_out}\n${run_err}")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

# Everything below root, relative, sorted.
function(tree root out_var)
  file(GLOB_RECURSE all LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
  list(SORT all)
  set(${out_var} "${all}" PARENT_SCOPE)
endfunction()

# expect_only_data_folder(<how> <folder>): the data folder was made, and the working
# folder the program ran in stayed empty.
function(expect_only_data_folder how folder)
  if(NOT IS_DIRECTORY ${folder})
    fail("${how}, the data folder ${folder} was not made")
  endif()
  tree(${elsewhere} in_elsewhere)
  if(in_elsewhere)
    fail("${how}, the working folder received: ${in_elsewhere}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

if(EXISTS ${program})
  # From another working directory, with no data folder named: it starts and writes
  # nothing beside itself.
  run_installed("plain" ${elsewhere})
  file(GLOB left_in_bin RELATIVE ${prefix}/games ${prefix}/games/*)
  if(NOT left_in_bin STREQUAL "korvalis")
    fail("the program wrote beside itself: ${left_in_bin}")
  endif()

  # --data-dir: the folder is made (parents too); the working folder stays empty.
  set(data ${WORK_DIR}/data/nested)
  run_installed("--data-dir" ${elsewhere} --data-dir ${data})
  expect_only_data_folder("with --data-dir" ${data})

  # A data folder that cannot be made (a file stands in its way) ends the program at
  # once with status 1 and the reason, before any window.
  file(WRITE ${WORK_DIR}/a-file "")
  execute_process(COMMAND ${program} --data-dir ${WORK_DIR}/a-file/data
    WORKING_DIRECTORY ${elsewhere} TIMEOUT 20 RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "cannot create the folder [^\n]*a-file/data")
    fail("--data-dir under a file gave ${rc}, not 1 with 'cannot create the folder': ${err}")
  endif()

  # The desktop entry's command, as a launcher runs it (the Exec key without field
  # codes), with HOME and XDG_DATA_HOME in the scratch folder: the per-user folder
  # ($XDG_DATA_HOME or ~/.local/share, then korvalis) is created, the working folder
  # stays empty.
  file(STRINGS ${desktop} exec_line REGEX "^Exec=")
  string(REGEX REPLACE "^Exec=korvalis ?" "" exec_args "${exec_line}")
  separate_arguments(exec_args UNIX_COMMAND "${exec_args}")
  set(home ${WORK_DIR}/home)
  foreach(xdg unset set)
    file(REMOVE_RECURSE ${home})
    file(MAKE_DIRECTORY ${home})
    if(xdg STREQUAL "set")
      set(ENV{XDG_DATA_HOME} ${WORK_DIR}/xdg)
      set(user_folder ${WORK_DIR}/xdg/korvalis)
    else()
      unset(ENV{XDG_DATA_HOME})
      set(user_folder ${home}/.local/share/korvalis)
    endif()
    set(ENV{HOME} ${home})
    run_installed("desktop entry, XDG_DATA_HOME ${xdg}" ${elsewhere} ${exec_args})
    expect_only_data_folder("started by the desktop entry's ${exec_line}" ${user_folder})
  endforeach()
endif()

if(failures)
  list(LENGTH failures n)
  message(FATAL_ERROR "${n} install check(s) failed")
endif()
message(STATUS "install checks passed under ${prefix}")
