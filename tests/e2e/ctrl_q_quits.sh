#!/usr/bin/env bash
# Ctrl+Q in the main window ends the program with exit code 0.
#   ctrl_q_quits.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
window=$(e2e_window Kalvento) || fail "the main window did not appear"
sleep 0.3
xdotool windowfocus --sync "$window" key ctrl+q

for _ in $(seq 1 100); do
  kill -0 "$e2e_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$e2e_pid" 2>/dev/null && fail "the program still runs 10 s after Ctrl+Q"
wait "$e2e_pid"
status=$?
e2e_pid=""
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "ended with exit code 0"
