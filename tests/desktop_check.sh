#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs test_desktop on real desktops, each started here on a screen of its
# own: openbox and fluxbox, GNOME's window manager (mutter), KDE's (KWin) and
# GNOME Shell on Xvfb, and on Wayland Weston, mutter, GNOME Shell and KWin,
# at whole and fractional scale factors, on a full-HD screen, a netbook's
# (fluxbox's toolbar is its panel) and one smaller than the design.
# A desktop that does not start, or stops answering, is tried once more from
# the start; failing again, it fails its row, as does a desktop that is not
# installed, and any fault of the program. The last line says which
# desktops ran, on which screens and at which scales.
#   desktop_check.sh TEST_DESKTOP SLOW_CALLBACKS
# SLOW_CALLBACKS is a library preloaded into one run, which makes Qt hear
# the compositor's call-backs late, as on a busy machine.
set -uo pipefail
test=$1
slow_callbacks=$2
work=$(mktemp -d)
pids=()
cleanup() { ((${#pids[@]})) && stop "${pids[@]}"; rm -rf "$work"; }
trap cleanup EXIT
failed=0

# Waits up to 5 s (or $patience tenths of a second) for COMMAND to succeed.
await() { for _ in $(seq "${patience:-50}"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done; return 1; }

# The same, but gives up as soon as process PID has ended.
await_alive() { # PID COMMAND...
  local pid=$1
  shift
  for _ in $(seq "${patience:-50}"); do
    "$@" >/dev/null 2>&1 && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# QUENDRIX_DESKTOPS=REGEX runs only the rows whose name matches, say "kwin.*600"
# (on a machine that lacks some of the desktops, the others).
wanted() { [[ -z ${QUENDRIX_DESKTOPS:-} || $1 =~ $QUENDRIX_DESKTOPS ]]; }

# Each row's desktop function names the row and its desktop (begin_row).
# Where its desktop did not start or stopped answering, it says why in
# $trouble and returns 3; the row is tried once more. A desktop that failed
# twice so is not started again: each later row of it fails at once with
# what it said (a newcomer whose machine starts none of them learns so in
# seconds, not after two tries of every row). Trouble of the row's own (a
# scale the desktop does not offer) sets $row_only and fails that row alone.
row_name= row_desktop= trouble= row_only=
ran=() unstarted=()
declare -A broken=() # desktop -> its trouble, the second time
row() { # DESKTOP-FUNCTION ARGS...
  local attempt status
  for attempt in 1 2; do
    row_name= row_desktop= trouble= row_only=
    "$@"
    status=$?
    ((status == 4)) && trouble=${broken[$row_desktop]} && break
    ((status == 3)) || return 0
    ((attempt == 1)) && echo "AGAIN $row_name: $trouble"
  done
  if ((status == 4)); then
    echo "FAIL $row_name: not started, as $row_desktop failed twice before: $trouble"
  else
    echo "FAIL $row_name: the desktop failed twice: $trouble"
    [ -n "$row_only" ] || broken[$row_desktop]=$trouble
  fi
  unstarted+=("$row_name")
  failed=1
}

# Names the row, and says whether to go on with it: not where it is not
# wanted (the caller returns 0), nor where its desktop failed twice already
# (the caller returns 4).
begin_row() { # NAME DESKTOP
  row_name=$1 row_desktop=$2
  if ! wanted "$1"; then
    row_skip=0
    return 1
  fi
  if [ -n "${broken[$2]+set}" ]; then
    row_skip=4
    return 1
  fi
}

# What the user does with the window is tried on the full-HD rows.
users_own() { [ "$1" = 1920x1080 ] && echo QUENDRIX_USERS_OWN=1; } # SCREEN

# The last line a desktop wrote into LOG, for the message that it failed.
last_words() { grep -v '^$' "$1" 2>/dev/null | tail -n 1 | grep . || echo "it said nothing"; }

# A desktop the machine lacks fails: tools/setup installs every one.
missing() { # DESKTOP WHAT
  wanted "$1" || return 0
  echo "FAIL $1: $2 not installed (tools/setup installs it; QUENDRIX_DESKTOPS picks the rows to run)"
  unstarted+=("$1")
  failed=1
}

# Runs COMMAND as the leader of a process group of its own, in this session
# (a session of its own would be scheduled apart from the test), for the
# background: its helpers join the group (a D-Bus session's, GNOME Shell's
# accessibility bus), so that ending the group ends them too.
spawn() { # COMMAND...
  exec perl -e 'setpgrp(0, 0); exec { $ARGV[0] } @ARGV or die "$ARGV[0]: $!\n"' "$@"
}

# Ends the process groups of PID..., the hard way after 3 s: fluxbox, told to
# end while it waits for its lost X server, can hang in its own signal handler.
stop() {
  local pid alive
  for pid; do kill -- "-$pid" 2>/dev/null; done
  for _ in $(seq 30); do
    alive=0
    for pid; do kill -0 -- "-$pid" 2>/dev/null && alive=1; done
    ((alive)) || break
    sleep 0.1
  done
  for pid; do kill -KILL -- "-$pid" 2>/dev/null; done
  wait "$@" 2>/dev/null
}

# On every desktop the window loads no OpenGL driver (the test reads its
# own mappings); on Wayland its resident memory stays below this, which a
# driver in software would pass by 40 MB and more (0 for no limit).
wayland_memory=${QUENDRIX_MEMORY_KB:-60000}

# Runs the test on a desktop that has started. Where it fails and the
# desktop has meanwhile ended or stopped answering (the command the caller
# puts in $desktop_alive fails), the desktop is at fault: the row is tried
# again, with the test's last words as the trouble.
run() { # NAME ENV...
  local name=$1 status=0
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY "$@" timeout --kill-after=5 "$row_limit" "$test" >"$work/out" 2>&1 || status=$?
  if ((status == 0)); then
    # What it saw, and where it checked less, why (a window the window
    # manager maximized is only checked to hold every control whole).
    echo "PASS $name: $(grep -E 'QINFO|SKIP' "$work/out" | grep -vE "not on (X11|Wayland)|measured on request|checked on each desktop's full-HD rows" |
      sed 's/^[^)]*) //' | paste -sd ';')"
  elif ((${#desktop_alive[@]})) && ! "${desktop_alive[@]}" >/dev/null 2>&1; then
    trouble="it ended or stopped answering during the test; the test's last words: $(tail -n 4 "$work/out" |
      paste -sd ' ')"
    return 3
  else
    # A test that hangs is ended (no desktop's fault, which another try
    # would mend, but the program's or Qt's), and the rows after it go on.
    ((status == 124 || status == 137)) && echo "FAIL $name: the test did not end within $row_limit s" ||
      echo "FAIL $name"
    sed 's/^/    /' "$work/out"
    failed=1
  fi
  ran+=("$name")
}
desktop_alive=()
# A row's test that has not ended after this many seconds has hung.
row_limit=${QUENDRIX_ROW_LIMIT:-300}

# How each window manager is started on a display of its own: GNOME's and
# KDE's want a D-Bus session, and to replace whatever manages the screen.
wm_command() { # NAME
  case $1 in
    mutter) echo dbus-run-session -- mutter --x11 --replace ;;
    kwin_x11) echo dbus-run-session -- kwin_x11 --replace ;;
    gnome-shell) echo env DBUS_SESSION_BUS_ADDRESS="$bus" DBUS_SYSTEM_BUS_ADDRESS="$bus" gnome-shell --x11 --replace ;;
    *) echo "$1" ;;
  esac
}

# Whether the window manager on DISPLAY manages windows: it says what it
# supports (a frame request; KDE's names its own) and has named its check
# window, which names itself, as the last step of its start (EWMH).
wm_ready() { # DISPLAY
  local check
  DISPLAY=$1 xprop -root _NET_SUPPORTED | grep -qE '_NET_REQUEST_FRAME_EXTENTS|_KDE_NET_WM_FRAME_STRUT' &&
    check=$(DISPLAY=$1 xprop -root _NET_SUPPORTING_WM_CHECK | grep -oE '0x[0-9a-f]+$') &&
    DISPLAY=$1 xprop -id "$check" _NET_SUPPORTING_WM_CHECK | grep -qE "$check\$"
}

# Whether a desktop still runs and answers (each asks with a limit).
x11_alive() { kill -0 "$1" && xdpyinfo -display "$2"; } # PID DISPLAY
gnome_alive() { kill -0 "$1" && mutter_state; }        # PID
kwin_alive() {                                          # PID
  kill -0 "$1" && DBUS_SESSION_BUS_ADDRESS=$bus dbus-send --session --print-reply --reply-timeout=5000 \
    --dest=org.kde.KWin /KWin org.freedesktop.DBus.Peer.Ping
}

# What a session of that desktop tells its programs it is (Qt chooses its
# frame on Wayland by it, Adwaita's on GNOME).
desktop_name() { # WM
  case $1 in
    mutter* | gnome-shell*) echo XDG_CURRENT_DESKTOP=GNOME ;;
    kwin*) echo XDG_CURRENT_DESKTOP=KDE ;;
    *) echo XDG_CURRENT_DESKTOP= ;;
  esac
}

on_x11() { # WM SCREEN SCALE [ENV...]
  local name=$1 extra=("${@:4}") status=0
  begin_row "$name $2 x$3" "$name" || return $row_skip
  # Xvfb picks a free display itself and says which.
  rm -f "$work/display"
  spawn Xvfb -displayfd 3 -screen 0 "$2x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  local xvfb=$!
  pids+=($xvfb)
  patience=150 await_alive $xvfb test -s "$work/display"
  local display=:$(cat "$work/display")
  if ! await xdpyinfo -display "$display"; then
    trouble="Xvfb did not start"
    stop $xvfb
    return 3
  fi
  # GNOME Shell on a D-Bus of its own, which the test shares, as on a desktop.
  local bus_pid= bus_env=()
  if [ "$name" = gnome-shell ]; then
    if ! start_bus; then
      trouble="no D-Bus session"
      stop $xvfb
      return 3
    fi
    bus_env=(DBUS_SESSION_BUS_ADDRESS="$bus")
  fi
  # A window manager now and then fails to open a display that has just come
  # up; it gets three tries. Each writes what it keeps into a home of its own.
  local wm ready=
  for _ in 1 2 3; do
    # KDE's is a Qt program too: it must not inherit the tests' platform.
    spawn env -u QT_QPA_PLATFORM DISPLAY="$display" HOME="$work/home-$name" $(wm_command "$name") >"$work/wm.log" 2>&1 &
    wm=$!
    # GNOME's and KDE's take a few seconds.
    if patience=150 await_alive $wm wm_ready "$display"; then
      ready=1
      break
    fi
    kill -0 $wm 2>/dev/null && break # up, but not ready: no use starting it again
  done
  pids+=($wm)
  if [ -z "$ready" ]; then
    trouble="$name did not start ($(last_words "$work/wm.log"))"
    status=3
  else
    # GNOME Shell's top bar takes its room a moment after the shell is up,
    # as it would have long before a pupil starts a program.
    if [ "$name" = gnome-shell ] &&
      ! { patience=150 await sh -c "DISPLAY=$display xprop -root _NET_WORKAREA | grep -qE '= [0-9]+, [1-9]'" &&
        patience=150 await shell_ready && leave_overview; }; then
      trouble="GNOME Shell did not settle (its top bar, its overview)"
      status=3
    else
      desktop_alive=(x11_alive $wm "$display")
      run "$row_name" DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$3" "${bus_env[@]}" $(users_own "$2") \
        $(desktop_name "$name") "${extra[@]}" || status=$?
    fi
  fi
  stop $wm $xvfb $bus_pid
  return $status
}

on_weston() { # SCREEN SCALE [NAME ENV...]
  local name="weston $1 x$2${3:+ $3}" extra=("${@:4}") status=0
  begin_row "$name" weston || return $row_skip
  local runtime=$work/runtime-$RANDOM socket=quendrix-test-$RANDOM
  mkdir -m 700 "$runtime"
  spawn env XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" \
    --width="${1%x*}" --height="${1#*x}" --idle-time=0 --debug >"$work/weston.log" 2>&1 &
  local weston=$!
  pids+=($weston)
  if ! await_alive $weston test -S "$runtime/$socket"; then
    trouble="Weston did not start ($(last_words "$work/weston.log"))"
    status=3
  else
    desktop_alive=(kill -0 $weston)
    run "$name" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
      QT_SCALE_FACTOR="$2" XDG_CURRENT_DESKTOP= QUENDRIX_COMPOSITOR=weston QUENDRIX_OUTPUT="$1" QUENDRIX_MEMORY_KB="$wayland_memory" $(users_own "$1") \
      "${extra[@]}" || status=$?
  fi
  stop $weston
  return $status
}

# A D-Bus session of its own for a desktop and the test: its address in $bus,
# the daemon's process in $bus_pid.
start_bus() {
  rm -f "$work/bus"
  spawn dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>/dev/null &
  bus_pid=$!
  pids+=($bus_pid)
  await test -s "$work/bus" && bus=$(head -n 1 "$work/bus")
}

# The output's size in the compositor's pixels: SCREEN divided by SCALE.
logical() { awk -v s="$1" -v f="$2" 'BEGIN { split(s, d, "x"); printf "%dx%d", d[1] / f, d[2] / f }'; }

# GNOME's compositor, as GNOME on Wayland runs it, on a virtual monitor; a
# screen scale is set as GNOME's settings set it, through its DisplayConfig.
# Whole scales in GNOME's usual layout, where a scaled output's logical size
# is its mode's; the others as GNOME offers them, with its fractional
# scaling switched on. The scale GNOME offers nearest the one asked for goes
# into $mutter_scale.
# A compositor that hangs (GNOME Shell can deadlock in a child it forks
# while starting) is asked again after 5 s, not D-Bus's 25, so the wait for
# it ends, and the row is tried again, within the test's time.
mutter_state() {
  DBUS_SESSION_BUS_ADDRESS=$bus gdbus call --session --timeout 5 --dest org.gnome.Mutter.DisplayConfig \
    --object-path /org/gnome/Mutter/DisplayConfig --method org.gnome.Mutter.DisplayConfig.GetCurrentState
}
# The scales mutter offers for SCREEN, one a line (each version has its
# own: mutter 50 offers no 1.75 on full HD).
mutter_scales() { # SCREEN
  local state mode
  state=$(mutter_state) || return 1
  mode=$(grep -oE "'$1@[0-9.]+'" <<<"$state" | head -n 1)
  [ -n "$mode" ] || return 1
  grep -oE "$mode, [0-9]+, [0-9]+, [0-9.]+, [0-9.]+, \[[0-9., ]+\]" <<<"$state" | sed -E 's/.*\[(.*)\]/\1/' |
    tr ',' '\n' | tr -d ' '
}
# The offered scale nearest SCALE, where one is within 0.05 of it.
mutter_offers() { # SCREEN SCALE
  mutter_scales "$1" | awk -v want="$2" '{ d = $1 - want; d = d < 0 ? -d : d; if (best == "" || d < dist) { best = $1; dist = d } }
                                       END { if (best != "" && dist < 0.05) print best; else exit 1 }'
}
set_mutter_scale() { # SCREEN SCALE
  mutter_scale=1
  [ "$2" = 1 ] && return 0
  local state serial mode
  state=$(mutter_state) || return 1
  serial=$(sed -E 's/^\(uint32 ([0-9]+),.*/\1/' <<<"$state")
  mode=$(grep -oE "'$1@[0-9.]+'" <<<"$state" | head -n 1)
  [ -n "$mode" ] || return 1
  mutter_scale=$(mutter_offers "$1" "$2") || return 1
  DBUS_SESSION_BUS_ADDRESS=$bus gdbus call --session --dest org.gnome.Mutter.DisplayConfig \
    --object-path /org/gnome/Mutter/DisplayConfig --method org.gnome.Mutter.DisplayConfig.ApplyMonitorsConfig \
    "$serial" 1 "[(0, 0, $mutter_scale, 0, true, [('Meta-0', $mode, @a{sv} {})])]" "{}" >/dev/null || return 1
  await mutter_has_scale "$mutter_scale"
}
mutter_has_scale() { mutter_state | grep -q "(0, 0, $1[.,]"; }
# GNOME Shell is mutter with the shell on top: its top bar, its overview at
# the start, and its own view of the windows. It asks the system bus for
# logind, which a sandbox may not have: there its system bus is the private
# session's, where nobody answers, as on a machine without logind.
shell_ready() {
  DBUS_SESSION_BUS_ADDRESS=$bus gdbus introspect --session --dest org.gnome.Shell \
    --object-path /org/gnome/Shell/Introspect >/dev/null
}
# GNOME Shell starts in its overview, where no window has the keyboard and a
# new one is not activated; a pupil has long left it before a program
# starts. It is left once the shell has shown it (the end of its start): a
# request while the shell is still starting is lost.
overview() { # [false]: whether it is shown; or hides it
  local call=(gdbus call --session --timeout 5 --dest org.gnome.Shell --object-path /org/gnome/Shell
              --method org.freedesktop.DBus.Properties)
  if [ $# = 0 ]; then
    DBUS_SESSION_BUS_ADDRESS=$bus "${call[@]}.Get" org.gnome.Shell OverviewActive | grep -q true
  else
    DBUS_SESSION_BUS_ADDRESS=$bus "${call[@]}.Set" org.gnome.Shell OverviewActive "<$1>" >/dev/null
  fi
}
overview_left() { overview false && ! overview; }
leave_overview() { patience=150 await overview && await overview_left; }
on_mutter_wayland() { # SCREEN SCALE [QT_SCALE_FACTOR]
  on_gnome_wayland mutter "$@"
}
on_gnome_wayland() { # mutter|gnome-shell SCREEN SCALE [QT_SCALE_FACTOR]
  local program=$1
  shift
  local name="$program-wayland $1 x$2${3:+ qt$3}" status=0
  begin_row "$name" "$program-wayland" || return $row_skip
  local runtime=$work/runtime-$RANDOM socket=quendrix-test-$RANDOM home=$work/home-mutter-$RANDOM
  mkdir -m 700 "$runtime"
  mkdir -p "$home/.config/glib-2.0/settings"
  [[ $2 =~ ^[0-9]+$ ]] || printf "[org/gnome/mutter]\nexperimental-features=['scale-monitor-framebuffer']\n" \
    >"$home/.config/glib-2.0/settings/keyfile"
  if ! start_bus; then
    trouble="no D-Bus session"
    return 3
  fi
  spawn env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" DBUS_SESSION_BUS_ADDRESS="$bus" \
    DBUS_SYSTEM_BUS_ADDRESS="$bus" HOME="$home" XDG_CONFIG_HOME="$home/.config" GSETTINGS_BACKEND=keyfile \
    $program --wayland --headless --no-x11 --virtual-monitor "$1" --wayland-display "$socket" \
    >"$work/$program.log" 2>&1 &
  local compositor=$!
  pids+=($compositor)
  if ! patience=150 await_alive $compositor mutter_state || ! await_alive $compositor test -S "$runtime/$socket" ||
    { [ $program = gnome-shell ] && ! patience=150 await_alive $compositor shell_ready; }; then
    trouble="$program did not start ($(last_words "$work/$program.log"))"
    status=3
  elif [ $program = gnome-shell ] && ! leave_overview; then
    trouble="GNOME Shell stayed in its overview"
    status=3
  elif [ "$2" != 1 ] && ! mutter_offers "$1" "$2" >/dev/null; then
    # Not offered, so no user meets it: not a fault of the window's.
    echo "SKIP $name: this $program offers no scale $2 for $1 (it offers $(mutter_scales "$1" | paste -sd ' '))"
  elif ! set_mutter_scale "$1" "$2"; then
    trouble="$program offers no scale $2 for $1, or did not take it"
    row_only=1
    status=3
  else
    # In GNOME's usual layout the shell's own pixels are the screen's.
    # Where GNOME lays its outputs out in physical pixels (its usual layout
    # up to GNOME 46), the shell's own pixels are the screen's.
    local device=()
    [[ $program = gnome-shell ]] && mutter_state | grep -qE "'layout-mode': <uint32 2>" &&
      device=(QUENDRIX_VIEW_IN_DEVICE_PIXELS=1)
    desktop_alive=(gnome_alive $compositor)
    run "$name" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
      DBUS_SESSION_BUS_ADDRESS="$bus" XDG_CURRENT_DESKTOP=GNOME QUENDRIX_COMPOSITOR=$program "${device[@]}" $(users_own "$1") \
      QUENDRIX_OUTPUT="$(logical "$1" "$mutter_scale")" QT_SCALE_FACTOR="${3:-1}" QUENDRIX_MEMORY_KB="$wayland_memory" ||
      status=$?
  fi
  stop $compositor $bus_pid
  return $status
}

# KDE's compositor on a virtual output of SCREEN in its own pixels, each
# SCALE of the output's (1920x1080 at 1.5 is a 2880 x 1620 screen at 150 %).
# It draws the frame itself. A copy of
# it runs without the file capability the installed one has, which a
# process without that privilege may not start.
on_kwin_wayland() { # SCREEN SCALE
  local name="kwin-wayland $1 x$2" status=0
  begin_row "$name" kwin-wayland || return $row_skip
  local runtime=$work/runtime-$RANDOM socket=quendrix-test-$RANDOM
  mkdir -m 700 "$runtime"
  [ -x "$work/kwin_wayland" ] || cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
  # Plasma 6 takes the output's scale from its settings, as its display
  # settings write them, and sizes the virtual output by --scale alone; KWin 5
  # takes --scale and leaves the file alone.
  local home=$work/home-kwin_wayland-$RANDOM
  mkdir -p "$home/.config"
  awk -v size="$1" -v scale="$2" 'BEGIN {
    split(size, d, "x")
    printf "[{\"name\": \"outputs\", \"data\": [{\"connectorName\": \"Virtual-0\", \"scale\": %s, ", scale
    printf "\"mode\": {\"width\": %d, \"height\": %d, \"refreshRate\": 60000}}]},\n", d[1] * scale, d[2] * scale
    printf " {\"name\": \"setups\", \"data\": [{\"lidClosed\": false, \"outputs\": [{\"enabled\": true, "
    printf "\"outputIndex\": 0, \"position\": {\"x\": 0, \"y\": 0}, \"priority\": 0}]}]}]\n" }' \
    >"$home/.config/kwinoutputconfig.json"
  if ! start_bus; then
    trouble="no D-Bus session"
    return 3
  fi
  spawn env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" DBUS_SESSION_BUS_ADDRESS="$bus" \
    HOME="$home" QT_LOGGING_RULES="kwin_scripting.debug=true" "$work/kwin_wayland" --virtual \
    --width "${1%x*}" --height "${1#*x}" --scale "$2" --socket "$socket" --no-lockscreen \
    --no-global-shortcuts >"$work/kwin.log" 2>&1 &
  local kwin=$!
  pids+=($kwin)
  if ! patience=150 await_alive $kwin test -S "$runtime/$socket"; then
    trouble="KWin did not start ($(last_words "$work/kwin.log"))"
    status=3
  else
    desktop_alive=(kwin_alive $kwin)
    run "$name" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
      DBUS_SESSION_BUS_ADDRESS="$bus" XDG_CURRENT_DESKTOP=KDE QUENDRIX_COMPOSITOR=kwin \
      QUENDRIX_COMPOSITOR_LOG="$work/kwin.log" $(users_own "$1") \
      QUENDRIX_OUTPUT="$1" QUENDRIX_MEMORY_KB="$wayland_memory" || status=$?
  fi
  stop $kwin $bus_pid
  return $status
}

mkdir -p "$work/home-openbox" "$work/home-fluxbox" "$work/home-mutter" "$work/home-kwin_x11" "$work/home-gnome-shell"
for wm in openbox fluxbox; do
  if ! command -v Xvfb >/dev/null || ! command -v $wm >/dev/null; then
    missing $wm "Xvfb or $wm"
    continue
  fi
  for screen in 1920x1080 1024x600 640x480; do
    for scale in 1 1.25 1.5 2; do
      row on_x11 $wm $screen $scale
    done
  done
done
# GNOME's window manager, KDE's with a panel as Plasma's (44 pixels), and
# GNOME Shell with its top bar.
for wm in mutter kwin_x11 gnome-shell; do
  if ! command -v Xvfb >/dev/null || ! command -v $wm >/dev/null || ! command -v dbus-run-session >/dev/null; then
    missing $wm "Xvfb, $wm or dbus-run-session"
    continue
  fi
  # GNOME 50 runs on Wayland only: its --help lists no --x11. Its Wayland
  # rows below still run.
  if [ $wm != kwin_x11 ] && ! $wm --help 2>&1 | grep -q -- '--x11'; then
    wanted $wm && echo "SKIP $wm on X11: this $wm ($($wm --version 2>/dev/null | head -n 1)) has no X11 session"
    continue
  fi
  panel=()
  [ $wm = kwin_x11 ] && panel=(QUENDRIX_PANEL=44)
  for screen in 1920x1080 1024x600 640x480; do
    for scale in 1 1.5; do
      row on_x11 $wm $screen $scale "${panel[@]}"
    done
  done
done
if command -v weston >/dev/null; then
  for screen in 1920x1080 1024x600 640x480; do
    for scale in 1 1.5 2; do
      row on_weston $screen $scale
    done
  done
  # Every call-back heard 200 ms late: the window grows, is shown anew and
  # closes while Qt's thread holds one, and the program must not crash.
  row on_weston 1024x600 1 "late call-backs" LD_PRELOAD="$slow_callbacks" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
  # Minimized, then closed from the desktop: the compositor shows it nowhere
  # and sends no call-back, which Qt 6.4's window waited five seconds for.
  row on_weston 1024x600 1 "closed minimized" QUENDRIX_CLOSING="minimized, the desktop's close"
else
  missing weston Weston
fi
if command -v mutter >/dev/null && command -v gdbus >/dev/null && command -v dbus-daemon >/dev/null; then
  # Full HD and a netbook at 100 %; a laptop's and a netbook's screen at
  # GNOME's 200 %; full HD at its fractional 125 %, 150 % and 175 %; and
  # full HD with Qt's own scale at 2, where each change of focus would make
  # the window a pixel larger.
  for screen_scale in 1920x1080:1 1024x600:1 3840x2160:2 2048x1200:2 1920x1080:1.25 1920x1080:1.5 1920x1080:1.75 \
    1920x1080:1:2; do
    IFS=: read -r screen scale qt <<<"$screen_scale"
    row on_mutter_wayland "$screen" "$scale" $qt
  done
else
  missing mutter-wayland "mutter, gdbus or dbus-daemon"
fi
if command -v gnome-shell >/dev/null && command -v gdbus >/dev/null && command -v dbus-daemon >/dev/null; then
  # The whole of GNOME as Debian starts it, on full HD at 100 %, 200 % and
  # 150 %, and on a netbook.
  for screen_scale in 1920x1080:1 3840x2160:2 1024x600:1 1920x1080:1.5; do
    row on_gnome_wayland gnome-shell ${screen_scale%:*} ${screen_scale#*:}
  done
else
  missing gnome-shell-wayland "gnome-shell, gdbus or dbus-daemon"
fi
if command -v kwin_wayland >/dev/null && command -v dbus-send >/dev/null && command -v dbus-daemon >/dev/null; then
  for screen_scale in 1920x1080:1 1024x600:1 1920x1080:1.5; do
    row on_kwin_wayland ${screen_scale%:*} ${screen_scale#*:}
  done
else
  missing kwin-wayland "kwin_wayland, dbus-send or dbus-daemon"
fi

# Which desktops ran, each with its screens and scales (and what else set
# a row apart), and which did not. A run that ran none fails.
summary() { # ROW-NAME...
  printf '%s\n' "$@" | awk '{
      d = $1; if (!(d in screens)) { order[++n] = d; screens[d] = scales[d] = "" }
      if (index(" " screens[d] " ", " " $2 " ") == 0) screens[d] = screens[d] " " $2
      s = $3; for (i = 4; i <= NF; ++i) s = s " " $i
      if (index(", " scales[d] ", ", ", " s ", ") == 0) scales[d] = scales[d] (scales[d] == "" ? "" : ", ") s
    } END { for (i = 1; i <= n; ++i) printf "%s%s on%s at %s", (i > 1 ? "; " : ""), order[i], screens[order[i]], scales[order[i]] }'
}
((${#ran[@]})) || { echo "FAIL: no desktop ran"; failed=1; }
echo "desktops run (${#ran[@]} rows): $( ((${#ran[@]})) && summary "${ran[@]}" || echo none)"
((${#unstarted[@]})) && echo "desktops not run: $(printf '%s\n' "${unstarted[@]}" | paste -sd ',' | sed 's/,/, /g')"
exit $failed
