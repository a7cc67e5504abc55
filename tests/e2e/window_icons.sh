#!/usr/bin/env bash
# The main window and the program's other windows carry the application's
# icon (_NET_WM_ICON), so that window managers and task switchers show it,
# also for a program run from its build folder rather than installed.
#   window_icons.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"

# has_icon WINDOW: the window's _NET_WM_ICON holds pictures of 16 and 48 pixels.
has_icon() {
  local icons
  icons=$(xprop -id "$1" -notype _NET_WM_ICON 2>/dev/null) || return 1
  [[ "$icons" == *"Icon (16 x 16)"* && "$icons" == *"Icon (48 x 48)"* ]]
}

e2e_start "$1"
e2e_main_window || fail "no main window"
has_icon "$window" || fail "the main window has no icon: $(xprop -id "$window" _NET_WM_ICON | head -c 200)"
for c in "ctrl+i|About" "ctrl+comma|Preferences"; do
  IFS='|' read -r shortcut title <<<"$c"
  xdotool windowfocus --sync "$window" key "$shortcut"
  other=$(e2e_window "$title") || fail "$shortcut opened no window '$title'"
  has_icon "$other" || fail "the window '$title' has no icon"
done
echo "3 passed, 0 failed"
