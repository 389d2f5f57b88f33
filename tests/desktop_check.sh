#!/usr/bin/env bash
# Runs test_desktop on real desktops: openbox on Xvfb and Weston (Wayland),
# each at scale factors 1 and 2 and on a full-HD and a small screen. A desktop
# that cannot start here is skipped with a message; any other failure fails.
#   desktop_check.sh TEST_DESKTOP
set -uo pipefail
test=$1
work=$(mktemp -d)
pids=()
cleanup() { kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
failed=0

# Waits up to 5 s for COMMAND to succeed.
await() { for _ in $(seq 50); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done; return 1; }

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

on_openbox() { # SCREEN SCALE
  # Xvfb picks a free display itself and says which.
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  local xvfb=$!
  pids+=($xvfb)
  await test -s "$work/display"
  local display=:$(cat "$work/display")
  if ! await xdpyinfo -display "$display"; then
    echo "SKIP openbox $1 x$2: Xvfb did not start"
    return
  fi
  # Openbox now and then fails to open a display that has just come up;
  # it gets three tries.
  local wm
  for _ in 1 2 3; do
    DISPLAY=$display openbox >"$work/openbox.log" 2>&1 &
    wm=$!
    sleep 0.3
    kill -0 $wm 2>/dev/null && break
  done
  pids+=($wm)
  # Ready once it says what it supports, and a moment later to answer.
  if ! await sh -c "DISPLAY=$display xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS"; then
    echo "SKIP openbox $1 x$2: openbox did not start ($(tail -n 1 "$work/openbox.log"))"
  else
    sleep 0.3
    run "openbox $1 x$2" DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$2"
  fi
  kill $wm $xvfb 2>/dev/null
  wait $wm $xvfb 2>/dev/null
}

on_weston() { # SCREEN SCALE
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
  kill $weston 2>/dev/null
  wait $weston 2>/dev/null
}

for screen in 1920x1080 640x480; do
  for scale in 1 2; do
    if command -v Xvfb >/dev/null && command -v openbox >/dev/null; then
      on_openbox $screen $scale
    else
      echo "SKIP openbox: Xvfb or openbox is not installed"
    fi
    if command -v weston >/dev/null; then
      on_weston $screen $scale
    else
      echo "SKIP weston: Weston is not installed"
    fi
  done
done
exit $failed
