#!/usr/bin/env bash
# Killing the program right after a save, again and again, never leaves a
# broken settings file: it is always the old or the new one, whole. A save
# killed before its end may leave its temporary file; the next save removes it.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

settings="$e2e_home/.Kalvento"
left_before=""
for round in 1 2 3 4 5 6; do
  e2e_start "$1"
  e2e_main_window
  e2e_click "$window" 200 $((menu + 123))
  xdotool type --delay 5 "R$round"
  xdotool mousemove --window "$window" 200 $((menu + 183)) click 1   # leave: saves
  sleep "0.0$round"
  e2e_stop
  [ -f "$settings" ] || fail "round $round: settings file missing"
  lines=$(wc -l < "$settings")
  [ "$lines" -eq 0 ] || [ "$lines" -eq "$e2e_records" ] || fail "round $round: $lines records"
  if [ "$lines" -eq "$e2e_records" ]; then
    head -n 1 "$settings" | grep -q '^impCompany=' || fail "round $round: broken first record"
    tail -c 1 "$settings" | od -An -c | grep -q '\\n' || fail "round $round: last record cut"
  fi
  if grep -q "^impCompany=.*R$round" "$settings"; then  # this round's save ran
    for file in $left_before; do
      [ ! -e "$file" ] || fail "round $round: $file of an earlier save is still there"
    done
  fi
  left_before=$(ls "$e2e_home"/.Kalvento.* 2>/dev/null || true)
  sleep 1  # a temporary file counts as left behind once a second has passed
done
grep -q '^impCompany=.*R' "$settings" || fail "nothing was ever saved"
echo "1 passed, 0 failed"
