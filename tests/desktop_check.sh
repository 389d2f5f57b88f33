#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs test_desktop on real desktops: openbox and fluxbox on Xvfb, and Weston
# (Wayland), at whole and fractional scale factors, on a full-HD screen, a
# netbook's (fluxbox's toolbar is its panel) and one smaller than the design.
# A desktop that cannot start here is skipped with a message; any other
# failure fails.
#   desktop_check.sh TEST_DESKTOP
set -uo pipefail
test=$1
work=$(mktemp -d)
pids=()
cleanup() { kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
failed=0

# Waits up to 5 s (or $patience tenths of a second) for COMMAND to succeed.
await() { for _ in $(seq "${patience:-50}"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done; return 1; }

# QUENDRIX_DESKTOPS=REGEX runs only the desktops whose name matches, say "kwin.*600".
wanted() { [[ -z ${QUENDRIX_DESKTOPS:-} || $1 =~ $QUENDRIX_DESKTOPS ]]; }

# Ends the processes PID..., the hard way after 3 s: fluxbox, told to end
# while it waits for its lost X server, can hang in its own signal handler.
stop() {
  kill "$@" 2>/dev/null
  local pid alive
  for _ in $(seq 30); do
    alive=0
    for pid; do kill -0 "$pid" 2>/dev/null && alive=1; done
    ((alive)) || break
    sleep 0.1
  done
  kill -KILL "$@" 2>/dev/null
  wait "$@" 2>/dev/null
}

run() { # NAME ENV...
  local name=$1
  shift
  if env -u DISPLAY -u WAYLAND_DISPLAY "$@" "$test" >"$work/out" 2>&1; then
    echo "PASS $name: $(grep QINFO "$work/out" | sed 's/^[^)]*) //' | paste -sd ';')"
  else
    echo "FAIL $name"
    sed 's/^/    /' "$work/out"
    failed=1
  fi
}

# How each window manager is started on a display of its own: GNOME's and
# KDE's want a D-Bus session, and to replace whatever manages the screen.
wm_command() { # NAME
  case $1 in
    mutter) echo dbus-run-session -- mutter --x11 --replace ;;
    kwin_x11) echo dbus-run-session -- kwin_x11 --replace ;;
    *) echo "$1" ;;
  esac
}

on_x11() { # WM SCREEN SCALE [ENV...]
  local name=$1 extra=("${@:4}")
  wanted "$name $2 x$3" || return 0
  # Xvfb picks a free display itself and says which.
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$2x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  local xvfb=$!
  pids+=($xvfb)
  await test -s "$work/display"
  local display=:$(cat "$work/display")
  if ! await xdpyinfo -display "$display"; then
    echo "SKIP $name $2 x$3: Xvfb did not start"
    return
  fi
  # A window manager now and then fails to open a display that has just come
  # up; it gets three tries. Each writes what it keeps into a home of its own.
  local wm
  for _ in 1 2 3; do
    # KDE's is a Qt program too: it must not inherit the tests' platform.
    env -u QT_QPA_PLATFORM DISPLAY="$display" HOME="$work/home-$name" $(wm_command "$name") >"$work/wm.log" 2>&1 &
    wm=$!
    sleep 0.3
    kill -0 $wm 2>/dev/null && break
  done
  pids+=($wm)
  # Ready once it says what it supports (KDE's names its own frame request),
  # and a moment later to answer; GNOME's and KDE's take a few seconds.
  if ! patience=150 await sh -c "DISPLAY=$display xprop -root _NET_SUPPORTED | grep -qE '_NET_REQUEST_FRAME_EXTENTS|_KDE_NET_WM_FRAME_STRUT'"; then
    echo "SKIP $name $2 x$3: $name did not start ($(tail -n 1 "$work/wm.log"))"
  else
    sleep 0.3
    run "$name $2 x$3" DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$3" "${extra[@]}"
  fi
  stop $wm $xvfb
}

on_weston() { # SCREEN SCALE
  wanted "weston $1 x$2" || return 0
  local runtime=$work/runtime-$RANDOM socket=quendrix-test-$RANDOM
  mkdir -m 700 "$runtime"
  XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" \
    --width="${1%x*}" --height="${1#*x}" --idle-time=0 --debug >"$work/weston.log" 2>&1 &
  local weston=$!
  pids+=($weston)
  if ! await test -S "$runtime/$socket"; then
    echo "SKIP weston $1 x$2: Weston did not start ($(tail -n 1 "$work/weston.log"))"
  else
    run "weston $1 x$2" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
      QT_SCALE_FACTOR="$2"
  fi
  stop $weston
}

mkdir -p "$work/home-openbox" "$work/home-fluxbox" "$work/home-mutter" "$work/home-kwin_x11"
for wm in openbox fluxbox; do
  if ! command -v Xvfb >/dev/null || ! command -v $wm >/dev/null; then
    echo "SKIP $wm: Xvfb or $wm is not installed"
    continue
  fi
  for screen in 1920x1080 1024x600 640x480; do
    for scale in 1 1.25 1.5 2; do
      on_x11 $wm $screen $scale
    done
  done
done
# GNOME's window manager, and KDE's with a panel as Plasma's (44 pixels).
for wm in mutter kwin_x11; do
  if ! command -v Xvfb >/dev/null || ! command -v $wm >/dev/null || ! command -v dbus-run-session >/dev/null; then
    echo "SKIP $wm: Xvfb, $wm or dbus-run-session is not installed"
    continue
  fi
  panel=()
  [ $wm = kwin_x11 ] && panel=(QUENDRIX_PANEL=44)
  for screen in 1920x1080 1024x600 640x480; do
    for scale in 1 1.5; do
      on_x11 $wm $screen $scale "${panel[@]}"
    done
  done
done
if command -v weston >/dev/null; then
  for screen in 1920x1080 1024x600 640x480; do
    for scale in 1 1.5 2; do
      on_weston $screen $scale
    done
  done
else
  echo "SKIP weston: Weston is not installed"
fi
exit $failed
