#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the window takes to close on each desktop of the desktop test:
# by "Ende" and by the desktop's own close, shown, minimized and on another
# workspace where the desktop offers them, from the request to the end of
# the event loop and to the window's end. One line per row and case.
#   bench/closing.sh [BUILD_DIR]      after tools/build; QUENDRIX_DESKTOPS picks rows
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
QT_QPA_PLATFORM=offscreen QUENDRIX_CLOSING=1 tests/desktop_check.sh "$build/tests/test_desktop" \
  "$build/tests/libslowcallbacks.so" |
  awk -F';' '/^(PASS|FAIL) / { row = $1; sub(/^(PASS|FAIL) /, "", row); sub(/:.*/, "", row)
                               for (i = 1; i <= NF; ++i) if ($i ~ /^closing /) print row ": " substr($i, 9) }
             /^(FAIL|AGAIN)/ || /^desktops/ { print }'
