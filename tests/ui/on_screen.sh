#!/usr/bin/env bash
# Runs a command on a display of its own of the given size, with a session
# bus of its own: the layout on a laptop's small screen.
#   on_screen.sh WIDTHxHEIGHT COMMAND...
set -euo pipefail
size=$1
shift
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; true' EXIT
for n in $(seq 49 -1 20); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$n"
  break
done
[ -n "$xvfb_pid" ] || { echo "no free display number"; exit 1; }
for _ in $(seq 1 100); do
  [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] && break
  sleep 0.05
done
dbus-run-session -- "$@"
