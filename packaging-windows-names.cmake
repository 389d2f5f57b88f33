# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by CPack for each generator: the names the two Windows packages get.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_PACKAGE_FILE_NAME "quendrix-${CPACK_PACKAGE_VERSION}-windows-x64")
elseif(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "quendrix-${CPACK_PACKAGE_VERSION}-setup")
endif()
