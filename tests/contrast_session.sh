#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test in a session of its own: a D-Bus on which only dconf's service
# can be started (when GNOME's settings tool first writes; a settings portal
# the machine has would otherwise start too, and take the name of the
# test's own), and a settings folder no one else writes. With --no-bus, the
# same folders and no bus at all, as a session without D-Bus has.
#   contrast_session.sh [--no-bus] TEST [ARGS...]
set -euo pipefail
session=$(mktemp -d)
trap 'rm -rf "$session"' EXIT
export XDG_CONFIG_HOME=$session/config XDG_RUNTIME_DIR=$session/run
mkdir -p "$XDG_CONFIG_HOME" "$session/services"
mkdir -m 700 "$XDG_RUNTIME_DIR"
if [ "${1:-}" = --no-bus ]; then
  shift
  # An address where nothing listens, so that D-Bus does not start a bus
  # of its own either.
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$session/no-bus QUENDRIX_TEST_NO_BUS=1
  "$@"
  exit
fi
dconf=/usr/share/dbus-1/services/ca.desrt.dconf.service
[ -e "$dconf" ] || { echo "contrast_session: dconf's service is missing (tools/setup installs dconf-service)" >&2; exit 1; }
cp "$dconf" "$session/services/"
cat >"$session/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$session</listen>
  <servicedir>$session/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
# GNOME's settings in dconf, whatever the machine's own session chose.
unset GSETTINGS_BACKEND
dbus-run-session --config-file="$session/bus.conf" -- "$@"
