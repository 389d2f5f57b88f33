# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's ties to parts of Qt that Qt keeps private, checked against
# the Qt in hand when the build is configured: a tie that no longer holds
# stops the build with one line that names it, where it would otherwise fail
# deep in a compile, or crash as the program runs. The list, with the Qt
# versions each is verified against: docs/building.md.
include_guard(GLOBAL)
include(CheckCXXSourceCompiles)

# Compiles `code` against Qt's private widgets and GUI headers, or stops with
# `what`.
function(quendrix_check_private_tie name what code)
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  set(CMAKE_REQUIRED_LIBRARIES Qt6::GuiPrivate)
  if(TARGET Qt6::WidgetsPrivate)
    list(APPEND CMAKE_REQUIRED_LIBRARIES Qt6::WidgetsPrivate)
  endif()
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("${code}" QUENDRIX_TIE_${name})
  if(NOT QUENDRIX_TIE_${name})
    message(FATAL_ERROR "Qt ${Qt6_VERSION} no longer has ${what}; see docs/building.md, ties to Qt's private parts")
  endif()
endfunction()

# The symbols a library of Qt's exports, and their sizes: a class declared
# again from Qt's source must have the virtual table Qt's library has.
function(quendrix_check_vtable library class bytes)
  execute_process(COMMAND ${CMAKE_NM} -DS --defined-only ${library} OUTPUT_VARIABLE symbols
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "[0-9a-f]+ ([0-9a-f]+) [A-Za-z] _ZTVN15QtWaylandClient[0-9]+${class}E\n" found "${symbols}")
  if(NOT found OR NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "Qt ${Qt6_VERSION}'s ${library} exports no ${class}; see docs/building.md, ties to Qt's private parts")
  endif()
  math(EXPR size "0x${CMAKE_MATCH_1}")
  if(NOT size EQUAL bytes)
    message(FATAL_ERROR "Qt ${Qt6_VERSION}'s ${class} has a virtual table of ${size} bytes, not the ${bytes} "
                        "that qt64/rasterframes declares; see docs/building.md, ties to Qt's private parts")
  endif()
endfunction()
