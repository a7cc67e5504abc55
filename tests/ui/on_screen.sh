#!/usr/bin/env bash
# Runs a window test binary on a display of its own of the given size (the
# binary starts its own session bus): the layout on a laptop's small screen.
#   on_screen.sh WIDTHxHEIGHT COMMAND...
set -euo pipefail
size=$1
shift
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && { kill "$xvfb_pid"; wait "$xvfb_pid"; } 2>/dev/null; true' EXIT
# The server picks a free number and writes it once it accepts clients.
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 200); do
  grep -q . "$number_file" && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start"; exit 1; }
  sleep 0.05
done
number=$(head -n 1 "$number_file")
rm -f "$number_file"
[ -n "$number" ] || { echo "Xvfb did not start"; exit 1; }
# Not a display of ctest's pool: this one has the screen's size.
unset CTEST_RESOURCE_GROUP_COUNT CTEST_RESOURCE_GROUP_0 CTEST_RESOURCE_GROUP_0_DISPLAYS
DISPLAY=":$number" "$@"
