#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop check on a machine where no desktop starts: each desktop is
# tried twice, in its first row, and every later row of it fails at once
# with what it said, so that the run ends in seconds. The desktops here are
# stand-ins that say one line and end.
#   desktop_unstartable.sh TEST_DESKTOP SLOW_CALLBACKS
set -uo pipefail
here=$(dirname "$0")
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
desktops=(openbox fluxbox mutter kwin_x11 gnome-shell weston kwin_wayland)
# Each answers --help as the real one of Debian 12 does (mutter and GNOME
# Shell offer an X11 session there), and fails to start.
for program in "${desktops[@]}"; do
  printf '#!/bin/sh\n[ "$1" = --help ] && { echo "  --x11"; exit 0; }\necho "%s: cannot start here" >&2\nexit 1\n' \
    "$program" >"$stubs/$program"
  chmod +x "$stubs/$program"
done
out=$(PATH=$stubs:$PATH "$here/desktop_check.sh" "$@" 2>&1)
status=$?
failures=0
expect() { # WHAT CONDITION...
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=1; fi
}
count() { grep -cE "$1" <<<"$out"; }
expect "the check fails" test $status -ne 0
expect "no row passes" test "$(count '^PASS')" -eq 0
# openbox, fluxbox, mutter, kwin_x11, gnome-shell on X11; weston, mutter,
# gnome-shell and kwin on Wayland.
expect "each desktop is tried again once, in its first row" test "$(count '^AGAIN')" -eq 9
expect "each desktop's later rows fail at once, with what it said" \
  test "$(count '^FAIL .*: not started, as .* failed twice before: .*cannot start here')" -gt 0
expect "no row waits for a desktop in vain" test "$(count 'did not settle|stayed in its overview|offers no scale')" -eq 0
if ((failures)); then
  echo "the check said:"
  sed 's/^/    /' <<<"$out"
fi
exit $failures
