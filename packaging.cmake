# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` from a build tree: a Debian package whose library
# dependencies dpkg-shlibdeps computes from the binary.
set(CPACK_PACKAGE_NAME quendrix)
# Quendrix is GPL-3.0-or-later (data/copyright, installed with it); it links
# Qt 6 dynamically from Debian's packages, under the LGPL-3.0.
set(CPACK_PACKAGE_VENDOR "Quendrix developers")
set(CPACK_PACKAGE_CONTACT "Quendrix developers <${QUENDRIX_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching window for 8-bit binary numbers")
set(CPACK_PACKAGE_DESCRIPTION
  "Shows three 8-bit registers A, B and C as rows of bit cells with their\n\
decimal values. A and B are set bit by bit, C follows one of the logical\n\
operations not, or, and, xor, and four shifts write into B. The window is\n\
in German and usable by keyboard and screen reader.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# A package for trying a build: its version names the Debian release it is
# built in and for (quendrix_1.0.0~deb12u0_amd64.deb, ...~deb13u0...), as
# a release's do (packaging/debian, built by tools/release-debian:
# 1.0.0-0~deb12u1): its dependencies are that release's, down to Qt's
# private ABI; the newer release's sorts after the older's, as an upgrade of
# the system wants; it sorts below a release's package, and every one of
# them below a package Debian itself may ship (1.0.0-1). No Debian revision:
# it carries the upstream changelog only.
file(STRINGS /etc/os-release os_release REGEX "^(ID|VERSION_ID)=")
if("ID=debian" IN_LIST os_release AND os_release MATCHES "VERSION_ID=\"?([0-9]+)")
  set(CPACK_DEBIAN_PACKAGE_VERSION "${PROJECT_VERSION}~deb${CMAKE_MATCH_1}u0")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The face the window is measured for, where the design face is missing, and
# Qt's own German texts.
# Debian 12 calls the font package fonts-liberation2; Debian 13 keeps that
# name only as a transitional package for fonts-liberation.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation, qt6-translations-l10n")
# Without it Qt falls back to X11 (Xwayland) on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
