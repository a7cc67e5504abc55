#!/usr/bin/env bash
# A logout (SIGTERM, SIGHUP) or Ctrl+C in the terminal (SIGINT) while a field
# is being edited: the program saves what was typed, the field not yet left,
# and ends with exit code 0.
#   signals_save.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"

settings="$e2e_home/.Kalvento"
# signal | field: its x and y in the window below the menu bar | record | text typed
cases=(
  "TERM 200 123 impCompany Acme-TERM"
  "INT 494 261 impEmail int@example.de"   # the e-mail field, whose check waits for leaving it
  "HUP 494 433 impHosting Hoster-HUP"
)
# in_copied_html TEXT: the program has taken the keys typed once Copy HTML
# (Ctrl+Shift+C, which leaves the field as it is) puts TEXT on the clipboard.
in_copied_html() {
  for _ in $(seq 1 50); do
    xdotool key ctrl+shift+c
    [[ "$(e2e_clipboard 2>/dev/null)" == *"$1"* ]] && return 0
    sleep 0.2
  done
  return 1
}

# as_character_references TEXT: TEXT as the HTML writes an e-mail address.
as_character_references() {
  local i out=""
  for ((i = 0; i < ${#1}; i++)); do out+=$(printf '&#%d;' "'${1:i:1}"); done
  echo "$out"
}

for c in "${cases[@]}"; do
  read -r signal x y record text <<<"$c"
  e2e_start "$1"
  e2e_main_window || fail "SIG$signal: no main window"
  e2e_click "$window" "$x" $((menu + y))
  xdotool type --delay 20 "$text"
  shown=$text
  [ "$record" = impEmail ] && shown=$(as_character_references "$text")
  in_copied_html "$shown" || fail "SIG$signal: the typed text never reached the imprint"
  grep -qx "$record=$text" "$settings" 2>/dev/null && fail "SIG$signal: saved before the signal"
  kill "-$signal" "$e2e_pid"
  e2e_expect_exit_zero "SIG$signal"
  grep -qx "$record=$text" "$settings" ||
    fail "SIG$signal: $record not saved: $(cat "$settings" 2>/dev/null)"
  [ "$(wc -l < "$settings")" -eq "$e2e_records" ] || fail "SIG$signal: not $e2e_records records"
done
echo "${#cases[@]} passed, 0 failed"
