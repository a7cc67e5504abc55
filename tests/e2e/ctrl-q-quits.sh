#!/usr/bin/env bash
# Starts the program under the test display, presses Ctrl+Q in its main
# window and expects it to end with exit code 0.
#   ctrl-q-quits.sh PROGRAM
set -uo pipefail

program="$1"
home="$(mktemp -d)"
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT

export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
export XDG_CACHE_HOME="$home/cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

# A bus of its own: on a shared one a running instance would take over the
# start and this one would end at once, whatever Ctrl+Q does.
dbus-run-session -- "$program" &
pid=$!

window=""
for _ in $(seq 1 100); do
  window="$(xdotool search --onlyvisible --name '^Kalvento$' 2>/dev/null | head -n1)"
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "the main window did not appear" >&2
  exit 1
fi
sleep 0.3
xdotool windowfocus --sync "$window" key ctrl+q

for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not end after Ctrl+Q" >&2
  exit 1
fi
wait "$pid"
status=$?
pid=""
if [ "$status" -ne 0 ]; then
  echo "the program ended with exit code $status" >&2
  exit 1
fi
echo "ended with exit code 0"
