#!/usr/bin/env bash
# The real program driven by keys alone (English desktop): Alt+D opens the
# Disclaimer tab, Alt+U turns the iFrame option on, Alt+L reaches the link
# style chooser, the arrow keys move to the gold badge and Space chooses it,
# Alt+M and Tab reach the copy icon and Space copies the gold badge link with
# its target. Ctrl+I opens About and Escape closes it; Tab from the preview
# reaches the language switch; Ctrl+Q in the about window quits.
#   keyboard_only.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"

keys() { xdotool key --delay 120 "$@"; sleep 0.4; }

e2e_start "$1"
main=$(e2e_window Kalvento) || fail "the main window did not appear"
# Without a window manager the program's window is given the focus by hand.
xdotool windowfocus --sync "$main"
sleep 0.3

keys alt+d
sleep 1.5  # the tab lays itself out and starts the page preview
keys alt+u
keys alt+l Right Right Right Right space
keys alt+m Tab space
snippet=$(e2e_clipboard) || fail "nothing on the clipboard"
[[ "$snippet" == '<a href="'*'" target="MyFrame"><img src="'*'/images/d_gold.gif"'*'</a>' ]] ||
  fail "not the gold badge link with its target: $snippet"

keys ctrl+i
e2e_window About >/dev/null || fail "Ctrl+I opened no about window"
keys Escape
e2e_gone About || fail "Escape left the about window open"
kill -0 "$e2e_pid" 2>/dev/null || fail "the program ended with the about window"

xdotool windowfocus --sync "$main"
keys alt+i   # back to the Imprint tab
keys alt+g Tab Tab space   # the hosting field, the preview, the language switch's "DE"
html=$(e2e_clipboard) || fail "nothing on the clipboard"
[[ "$html" == "Impressum<br>"* ]] || fail "Tab from the preview did not reach the switch: ${html:0:80}"

keys ctrl+i
e2e_window About >/dev/null || fail "Ctrl+I opened no about window"
keys ctrl+q
e2e_expect_exit_zero "Ctrl+Q in the about window"
echo "keyboard only: 1 passed, 0 failed"
