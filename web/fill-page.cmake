# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page with the program's size in bytes, for its progress bar,
# and its version.
#   cmake -DWASM=… -DVERSION=… -DIN=index.html.in -DOUT=index.html -P fill-page.cmake
file(SIZE ${WASM} WASM_BYTES)
configure_file(${IN} ${OUT} @ONLY)
