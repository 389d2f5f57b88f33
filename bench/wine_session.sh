#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build as a user meets it, under Wine on a virtual display with
# a window manager: the program from the unzipped zip (no Qt beside it but its
# own), clicked through a session with xdotool, with screenshots; then the
# installer, silently for the current user and for all users, its Start-menu
# entry, the installed program, and the uninstaller. Run after tools/windows:
#   bench/wine_session.sh [OUT_DIR=/tmp/quendrix-wine]
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=${1:-/tmp/quendrix-wine}
build=${BUILD_DIR:-build-windows}
mkdir -p "$out"
work=$(mktemp -d)
# Not winemenubuilder: it would copy the Start menu into this machine's own.
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH QT_QPA_PLATFORM
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wineserver -k 2>/dev/null; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
wineboot --init >/dev/null 2>&1

shot() { /usr/bin/python3 -c "from PIL import ImageGrab; ImageGrab.grab(xdisplay='$DISPLAY').save('$out/$1')" && echo "  screenshot $out/$1"; }
window() {
  for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --name '^Quendrix$' 2>/dev/null | head -n 1)
    [ -n "$win" ] && return 0
    sleep 0.2
  done
  return 1
}
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.4; }

echo "== the program from the zip"
unzip -q "$build"/quendrix-*-windows-x64.zip -d "$work/zip"
program=$(echo "$work"/zip/quendrix-*/quendrix.exe)
wine "$program" >/dev/null 2>&1 &
app=$!
window || { echo "the window did not appear"; exit 1; }
sleep 1
xwininfo -id "$win" | grep -E 'Width|Height' | tr -s ' ' | paste -sd ' ' | sed 's/^/  client /'
shot start.png
click 468 148   # A0
click 132 148   # A7
click 48 432    # C = A xor B
click 488 406   # up arrow: n = 1
click 324 436   # B = A shl 1
click 292 479   # B sichtbar: hides row B and the shifts
click 596 440   # Info
shot session.png
click 340 284   # OK
click 292 479   # B sichtbar again
click 596 352   # Reset
shot reset.png
click 596 396   # Ende
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.2; done
kill -0 $app 2>/dev/null && echo "  Ende did not end the program" || echo "  Ende ended the program"

wine "$program" >/dev/null 2>&1 &
app=$!
window && sleep 1 && xdotool key --window "$win" alt+F4
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.2; done
kill -0 $app 2>/dev/null && echo "  the close box did not end the program" || echo "  the frame's close (Alt+F4) ended the program"

echo "== the installer"
setup=$(echo "$build"/quendrix-*-setup.exe)
for mode in CurrentUser AllUsers; do
  wine "$setup" /S /$mode >/dev/null 2>&1
  installed=$(find "$WINEPREFIX/drive_c" -name quendrix.exe -path '*Quendrix*' | head -n 1)
  menu=$(find "$WINEPREFIX/drive_c" -iname 'Quendrix.lnk' | sed "s|$WINEPREFIX/||" | paste -sd ' ')
  echo "  /$mode: program ${installed#$WINEPREFIX/}; Start menu $menu"
  [ -n "$installed" ] && [ -f "$(dirname "$installed")/Uninstall.exe" ] && echo "  uninstaller beside it"
  [ -n "$installed" ] && { wine "$installed" >/dev/null 2>&1 & app=$!; window && echo "  the installed program opens its window"; kill $app 2>/dev/null; wineserver -w; }
  [ -n "$installed" ] && wine "$(dirname "$installed")/Uninstall.exe" /S >/dev/null 2>&1
  sleep 2
  left=$(find "$WINEPREFIX/drive_c" -name quendrix.exe -path '*Quendrix*' | head -n 1)
  [ -z "$left" ] && echo "  uninstalled: the program is gone" || echo "  after the uninstaller: $left is still there"
  menu=$(find "$WINEPREFIX/drive_c" -iname 'Quendrix.lnk' | head -n 1)
  [ -z "$menu" ] && echo "  and so is its Start-menu entry" || echo "  after the uninstaller: ${menu#$WINEPREFIX/} is still there"
done
