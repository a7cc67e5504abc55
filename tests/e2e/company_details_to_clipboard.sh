#!/usr/bin/env bash
# The real program: the company details typed on their tab, from the
# keyboard, appear after the hosting line of the German imprint HTML that the
# language switch copies, and leaving their fields saved them.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_main_window

e2e_click "$window" 200 $((menu + 75))   # the company field
xdotool type --delay 20 "Muster GmbH"
xdotool key ctrl+Prior   # back past the first tab: the last one, "Company details"
sleep 0.5
# The focus is in the first field; Tab goes on to the next. Typed text is
# ASCII: xdotool maps other characters to a spare key first, which a busy
# display server sometimes loses.
for text in "Erika Mustermann" "Amtsgericht Berlin" "HRB 12345" "DE123456789" "" \
            "Max Muster, Musterweg 1, 12345 Musterstadt"; do
  if [ -n "$text" ]; then xdotool type --delay 20 "$text"; fi
  xdotool key Tab
  sleep 0.2
done
xdotool key ctrl+Next    # on to the first tab again
sleep 0.5
e2e_click "$window" 59 $((menu + 817))   # segment "DE" of the language switch

html=$(e2e_clipboard) || fail "nothing on the clipboard"
case "$html" in
  "Impressum<br>"*) ;;
  *) fail "not the German imprint HTML: ${html:0:80}" ;;
esac
expected="<br>Muster GmbH<br>"
[[ "$html" == *"$expected"* ]] || fail "the company is missing: $html"
# The empty contact lines are left out: the details follow the address block.
expected=$'<br>\t<br>Vertreten durch: Erika Mustermann<br>'
expected+="Registergericht: Amtsgericht Berlin · Registernummer: HRB 12345<br>"
expected+="Umsatzsteuer-Identifikationsnummer gemäß § 27a UStG: DE123456789<br>"
expected+="Verantwortlich für den Inhalt nach § 18 Abs. 2 MStV: "
expected+="Max Muster, Musterweg 1, 12345 Musterstadt<br><br><br>Datenschutz<br>"
[[ "$html" == *"$expected"* ]] || fail "the company details are not after the hosting line: $html"
[[ "$html" != *"Aufsichtsbehörde"* ]] || fail "an empty detail was rendered: $html"

settings="$e2e_home/.Kalvento"
grep -qx "impRegisterNumber=HRB 12345" "$settings" || fail "details not saved: $(cat "$settings")"
grep -qx "impResponsible=Max Muster, Musterweg 1, 12345 Musterstadt" "$settings" ||
  fail "the last detail was not saved when its tab was left: $(cat "$settings")"
[ "$(wc -l < "$settings")" -eq "$e2e_records" ] || fail "not $e2e_records records"
echo "1 passed, 0 failed"
