#!/usr/bin/env bash
# The main window and the program's other windows carry the application's
# icon (_NET_WM_ICON), so that window managers and task switchers show it,
# also for a program run from its build folder rather than installed.
#   window_icons.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"

# has_icon WINDOW: the window's _NET_WM_ICON begins with a square picture of
# one of the sizes the icon is made in.
has_icon() {
  local size
  size=$(xprop -id "$1" -f _NET_WM_ICON 32c ' $0x$1' _NET_WM_ICON 2>/dev/null) || return 1
  case "${size#*) }" in
    16x16 | 24x24 | 32x32 | 48x48 | 64x64 | 128x128 | 256x256) return 0 ;;
    *) echo "_NET_WM_ICON: $size" >&2; return 1 ;;
  esac
}

e2e_start "$1"
e2e_main_window || fail "no main window"
# The main window takes the icon on just after its first frame.
main_icon=""
for _ in $(seq 1 50); do
  has_icon "$window" 2>/dev/null && { main_icon=1; break; }
  sleep 0.1
done
[ -n "$main_icon" ] || { has_icon "$window"; fail "the main window has no icon"; }
for c in "ctrl+i|About" "ctrl+comma|Preferences .*"; do
  IFS='|' read -r shortcut title <<<"$c"
  xdotool windowfocus --sync "$window" key "$shortcut"
  other=$(e2e_window "$title") || fail "$shortcut opened no window '$title'"
  has_icon "$other" || fail "the window '$title' has no icon"
done
echo "3 passed, 0 failed"
