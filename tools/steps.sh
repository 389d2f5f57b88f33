# SPDX-FileCopyrightText: 2027 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The tools' steps, sourced by each (setup, web, windows, release): one line
# per step, its output into the tool's log, and where it fails, the log's
# end and where the whole log is. The tool sets step_tool (its name) and
# step_log (the log) first, and may define step_first, run before each step
# (setup waits there for another package manager).
step() { # WHAT COMMAND...
  if declare -F step_first >/dev/null; then step_first; fi
  echo "$step_tool: $1"
  shift
  if ! "$@" >>"$step_log" 2>&1; then
    tail -n 25 "$step_log" >&2
    echo "$step_tool: that failed; the whole output is in $step_log" >&2
    exit 1
  fi
}
