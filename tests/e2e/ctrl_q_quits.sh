#!/usr/bin/env bash
# Ctrl+Q in the main window ends the program with exit code 0.
#   ctrl_q_quits.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
window=$(e2e_window Kalvento) || fail "the main window did not appear"
sleep 0.3
xdotool windowfocus --sync "$window" key ctrl+q

e2e_expect_exit_zero Ctrl+Q
echo "ended with exit code 0"
