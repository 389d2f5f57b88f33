# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The releases, read from the one changelog (data/changelog, in Debian's
# format): QUENDRIX_RELEASES lists "version|YYYY-MM-DD", the newest first;
# QUENDRIX_RELEASE_MONTH is the newest entry's month ("December 2026"), for
# the manual page, and QUENDRIX_RELEASE_MONTH_DE the same in German
# ("Dezember 2026"), for its German one. The version itself is the project's (CMakeLists.txt);
# tools/release refuses one that has no entry here.
file(STRINGS ${PROJECT_SOURCE_DIR}/data/changelog changelog_lines ENCODING UTF-8)
set(QUENDRIX_RELEASES "")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(month_names January February March April May June July August September October November December)
set(month_names_de Januar Februar März April Mai Juni Juli August September Oktober November Dezember)
set(version "")
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^quendrix \\(([^)]+)\\)")
    set(version ${CMAKE_MATCH_1})
  elseif(version AND line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    list(FIND months ${CMAKE_MATCH_2} index)
    math(EXPR month "${index} + 1")
    if(month LESS 10)
      set(month 0${month})
    endif()
    set(day ${CMAKE_MATCH_1})
    if(day LESS 10)
      set(day 0${day})
    endif()
    if(NOT QUENDRIX_RELEASES)
      list(GET month_names ${index} name)
      set(QUENDRIX_RELEASE_MONTH "${name} ${CMAKE_MATCH_3}")
      list(GET month_names_de ${index} name)
      set(QUENDRIX_RELEASE_MONTH_DE "${name} ${CMAKE_MATCH_3}")
      set(QUENDRIX_CHANGELOG_VERSION ${version})
    endif()
    list(APPEND QUENDRIX_RELEASES "${version}|${CMAKE_MATCH_3}-${month}-${day}")
    set(version "")
  endif()
endforeach()
if(NOT QUENDRIX_RELEASES)
  message(FATAL_ERROR "data/changelog has no entry in Debian's format")
endif()
if(NOT QUENDRIX_CHANGELOG_VERSION STREQUAL PROJECT_VERSION)
  message(WARNING "version ${PROJECT_VERSION} has no entry in data/changelog yet (its newest is "
                  "${QUENDRIX_CHANGELOG_VERSION}); tools/release will refuse it")
endif()
