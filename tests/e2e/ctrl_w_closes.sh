#!/usr/bin/env bash
# Ctrl+W closes the window it is typed in: the about and preferences windows
# go and the program stays; in the main window it saves the field being
# edited and quits, as Ctrl+Q does.
#   ctrl_w_closes.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_main_window || fail "no main window"
# shortcut opening the window | its title
for c in "ctrl+i|About" "ctrl+comma|Preferences .*"; do
  IFS='|' read -r shortcut title <<<"$c"
  xdotool windowfocus --sync "$window" key "$shortcut"
  other=$(e2e_window "$title") || fail "$shortcut opened no window '$title'"
  xdotool windowfocus --sync "$other" key ctrl+w
  e2e_gone "$title" || fail "Ctrl+W left the window '$title' open"
  kill -0 "$e2e_pid" 2>/dev/null || fail "Ctrl+W in '$title' ended the program"
done

xdotool windowfocus --sync "$window"
e2e_click "$window" 200 $((menu + 123))   # the company field
xdotool type --delay 20 "Closed by Ctrl+W"
xdotool key ctrl+w
e2e_expect_exit_zero "Ctrl+W in the main window"
grep -qx "impCompany=Closed by Ctrl+W" "$e2e_home/.Kalvento" ||
  fail "the field being edited was not saved: $(cat "$e2e_home/.Kalvento" 2>/dev/null)"
echo "3 passed, 0 failed"
