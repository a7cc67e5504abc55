#!/usr/bin/env bash
# Walks the accessibility tree (AT-SPI) of every window of the built program
# and fails on a control a screen reader could not name; the program starts
# with a complete GmbH's details.
#   accessibility_tree.sh PROGRAM
# Runs on a session bus of its own with the accessibility bus started in it,
# so that no daemon outlives the test.
set -uo pipefail
here=$(dirname "$0")
source "$here/../testing/own_display_and_bus.sh"
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "at-spi2-core is missing"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi is missing"; exit 77; }

source "$here/../e2e/lib.sh"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'e2e_cleanup; kill "$launcher" 2>/dev/null; wait "$launcher" 2>/dev/null' EXIT
sleep 1

# A GmbH with every mandatory detail: its Company details tab says so.
{
  cat "$here/company_without_form.Kalvento"
  printf 'impLegalForm=GmbH\nimpRegisterType=Handelsregister\nimpRegisterNumber=HRB 12345\n'
} >"$e2e_home/.Kalvento"
chmod 600 "$e2e_home/.Kalvento"

# The web page is part of what a screen reader reads: its process may join
# the accessibility bus here (the test environment keeps it off elsewhere).
unset WEBKIT_A11Y_BUS_ADDRESS
NO_AT_BRIDGE=0 GTK_MODULES=gail:atk-bridge e2e_start "$1"
e2e_window Kalvento >/dev/null || fail "the main window did not appear"
/usr/bin/python3 "$here/walk_windows.py"
