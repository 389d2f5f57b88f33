#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test in a session of its own: a D-Bus (on which dconf's service is
# started when GNOME's settings tool first writes) and a settings folder no
# one else writes, so the desktop's settings the test changes are its own.
#   contrast_session.sh TEST [ARGS...]
set -euo pipefail
session=$(mktemp -d)
trap 'rm -rf "$session"' EXIT
export XDG_CONFIG_HOME=$session/config XDG_RUNTIME_DIR=$session/run
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# GNOME's settings in dconf, whatever the machine's own session chose.
unset GSETTINGS_BACKEND
dbus-run-session -- "$@"
