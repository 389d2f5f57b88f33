#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as started from a terminal: each case runs it with some
# arguments and environment and checks its exit status and what it printed.
#   command_line.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
failed=0
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# expect NAME STATUS PATTERN... -- COMMAND...: every PATTERN (grep -E) must
# match a line of the output, the last PATTERN the last line.
expect() {
  local name=$1 status=$2 patterns=() rc
  shift 2
  while [ "$1" != "--" ]; do patterns+=("$1"); shift; done
  shift
  "$@" >"$out" 2>&1
  rc=$?
  local ok=1
  [ "$rc" -eq "$status" ] || ok=0
  for p in "${patterns[@]}"; do grep -qE -- "$p" "$out" || ok=0; done
  tail -n 1 "$out" | grep -qE -- "${patterns[-1]}" || ok=0
  if [ $ok -eq 1 ]; then
    echo "PASS $name"
  else
    echo "FAIL $name (status $rc, expected $status); output:"
    sed 's/^/    /' "$out"
    failed=1
  fi
}

nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

# Help and version need no display.
expect "--help" 0 '^Aufruf: quendrix' '--high-contrast' '^-platform NAME' -- "${nodisplay[@]}" "$program" --help
expect "-h" 0 '^Aufruf: quendrix' 'GEOMETRIE' -- "${nodisplay[@]}" "$program" -h
expect "--version" 0 "^quendrix $version\$" -- "${nodisplay[@]}" "$program" --version
expect "--version after a Qt option" 0 "^quendrix $version\$" -- "${nodisplay[@]}" "$program" -style fusion --version
# German, whatever language the system speaks; another only on request,
# help and messages too; a language it does not know: one line, status 2.
expect "German whatever the locale" 0 '^Aufruf: quendrix' '^-platform NAME' -- \
  env LANG=en_US.UTF-8 LANGUAGE=uk LC_ALL=C.UTF-8 "${nodisplay[@]}" "$program" --help
expect "--language en" 0 '^Usage: quendrix' 'uk, tr, ar, ru, pl$' '^-platform NAME' -- \
  "${nodisplay[@]}" "$program" --language en --help
expect "--language=uk" 0 '^Використання: quendrix' '^-platform' -- "${nodisplay[@]}" "$program" --language=uk --help
expect "--language de" 0 '^Aufruf: quendrix' '^-platform NAME' -- "${nodisplay[@]}" "$program" --language de --help
expect "a message in the language asked" 2 '^quendrix: unknown option "--frob"; quendrix --help' -- \
  "$program" --language en --frob
expect "unknown language" 2 '^quendrix: unbekannte Sprache "xx"; es gibt de, en, uk, tr, ar, ru, pl$' -- \
  "$program" --language xx
expect "no language given" 2 '^quendrix: unbekannte Sprache ""; es gibt de, en' -- "$program" --language
# A second language beside the window's: its code is checked as --language's,
# and with a known one the window starts.
expect "--also in the help" 0 '^  --also SPRACHE' '^-platform NAME' -- "${nodisplay[@]}" "$program" --help
expect "--also unknown" 2 '^quendrix: unbekannte Sprache "xx"; es gibt de, en' -- "$program" --also xx
expect "--also=uk starts the window" 1 'Could not find the Qt platform plugin "nonsense"' 'Plattform "nonsense"' -- \
  "${nodisplay[@]}" "$program" --also=uk -platform nonsense
# Where the text cannot be written, they say so and fail.
expect "--help into a full device" 1 '^quendrix: die Ausgabe ließ sich nicht schreiben' -- \
  "${nodisplay[@]}" sh -c '"$0" --help >/dev/full' "$program"
expect "--version into a full device" 1 '^quendrix: die Ausgabe ließ sich nicht schreiben' -- \
  "${nodisplay[@]}" sh -c '"$0" --version >/dev/full' "$program"
# Anything else: one line, status 2.
expect "unknown option" 2 '^quendrix: unbekannte Option "--frob"; quendrix --help' -- "$program" --frob
expect "a file name" 2 '^quendrix: unerwartetes Argument "zahlen.txt"' -- "$program" zahlen.txt
# The program's own switch, among Qt's, goes on to start the window.
expect "--high-contrast" 1 'Could not find the Qt platform plugin "nonsense"' 'Plattform "nonsense"' -- \
  "${nodisplay[@]}" "$program" --high-contrast -platform nonsense
# Qt's own options reach Qt, in each of its spellings.
expect "Qt options pass through" 1 'Could not find the Qt platform plugin "nonsense"' 'Plattform "nonsense"' -- \
  "${nodisplay[@]}" "$program" -reverse --style=fusion -qwindowtitle Zahlen -platform nonsense

expect "no display: Qt's words, then what to do" 1 'could not connect to display' 'xvfb-run' -- \
  "${nodisplay[@]}" "$program"
expect "unknown platform: Qt's words, then what to do" 1 'Could not find the Qt platform plugin "nonsense"' \
  'Plattform "nonsense"' -- "${nodisplay[@]}" "$program" -platform nonsense
# Qt takes -style=NAME, but not -platform=NAME: refused, not passed over.
expect "-platform=NAME" 2 '^quendrix: unbekannte Option "-platform=nonsense"' -- "$program" -platform=nonsense

# Standard error closed and no runtime folder: the window still comes up.
if command -v xvfb-run >/dev/null && command -v xwininfo >/dev/null; then
  expect "standard error closed" 0 'window shown' -- env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM \
    xvfb-run -a sh -c '"$0" 2>&- & pid=$!
      for _ in $(seq 100); do
        xwininfo -root -tree | grep -q "\"Quendrix\"" && { echo window shown; kill $pid; exit 0; }
        sleep 0.1
      done
      kill $pid; exit 1' "$program"
  # A launcher's startup id reaches the desktop, which then stops its busy
  # cursor: Qt sends it to the root window once the window shows, in
  # messages of 20 bytes ("remove: ID=" and the id, 32 here, so two).
  expect "startup id handed on" 0 'startup id sent' -- env -u QT_QPA_PLATFORM DESKTOP_STARTUP_ID=quendrix-check_TIME0 \
    xvfb-run -a sh -c 'seen=$(mktemp); xev -root -event property >"$seen" 2>&1 & watcher=$!
      # Listening once it hears a change of its own.
      for _ in $(seq 100); do
        xprop -root -f _QUENDRIX_CHECK 8s -set _QUENDRIX_CHECK 1
        grep -q _QUENDRIX_CHECK "$seen" && break
        sleep 0.1
      done
      "$0" & pid=$!
      for _ in $(seq 100); do
        [ "$(grep -c "(_NET_STARTUP_INFO" "$seen")" -eq 2 ] && { echo startup id sent; break; }
        sleep 0.1
      done
      kill $pid $watcher; rm -f "$seen"' "$program"
fi

exit $failed
