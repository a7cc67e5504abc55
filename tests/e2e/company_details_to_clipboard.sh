#!/usr/bin/env bash
# The real program puts the company details into the German imprint HTML that
# the language switch copies, for two providers:
# - a GmbH typed on the Company details tab from the keyboard: the legal form
#   joins the company line, the details follow the address block, and leaving
#   their fields saved them;
# - a lawyer stored with title, chamber, professional rules and insurer.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

settings="$e2e_home/.Kalvento"

case="GmbH typed"
e2e_start "$1"
e2e_main_window
e2e_click "$window" 200 $((menu + 123))   # the company field
xdotool type --delay 20 "Muster GmbH"
xdotool key ctrl+Prior   # back past the first tab: the last one, "Company details"
sleep 0.5
# The focus is in the first control, the legal form; Tab goes on through the
# groups row by row, left to right: in liquidation, represented by (a row of
# its own), share capital, whether every cash contribution is paid in,
# outstanding contributions, register (preset by the form), register court, register number, VAT ID, business ID, supervisory
# authority, then the website group's privacy notice address and responsible
# person. Typed text is ASCII: xdotool maps other characters to a spare key
# first, which a busy display server sometimes loses.
for text in "GmbH" "" "Erika Mustermann" "" "" "" "" "Amtsgericht Berlin" "HRB 12345" \
            "DE123456789" "" "" "" "Max Muster, Musterweg 1, 12345 Musterstadt"; do
  if [ -n "$text" ]; then xdotool type --delay 20 "$text"; fi
  xdotool key Tab
  sleep 0.2
done
xdotool key ctrl+Next    # on to the first tab again
sleep 0.5
e2e_copy_german_imprint
expected="<br>Muster GmbH<br>"
[[ "$html" == *"$expected"* ]] || fail "the company line is not 'Muster GmbH' once: $html"
# The empty contact lines are left out: the details follow the address block.
expected=$'<br>\t<br>Vertreten durch: Erika Mustermann<br>'
# The form preset the register: it names the court and number.
expected+="Handelsregister: Amtsgericht Berlin, HRB 12345<br>"
expected+="Umsatzsteuer-Identifikationsnummer gemäß § 27a UStG: DE123456789<br>"
expected+="Verantwortlich für den Inhalt nach § 18 Abs. 2 MStV: "
expected+="Max Muster, Musterweg 1, 12345 Musterstadt<br><br><br>Datenschutz<br>"
[[ "$html" == *"$expected"* ]] || fail "the company details are not after the address: $html"
[[ "$html" != *"Aufsichtsbehörde"* ]] || fail "an empty detail was rendered: $html"
grep -qx "impLegalForm=GmbH" "$settings" || fail "legal form not saved: $(cat "$settings")"
grep -qx "impRegisterNumber=HRB 12345" "$settings" || fail "details not saved: $(cat "$settings")"
grep -qx "impResponsible=Max Muster, Musterweg 1, 12345 Musterstadt" "$settings" ||
  fail "the last detail was not saved when its tab was left: $(cat "$settings")"
[ "$(wc -l < "$settings")" -eq "$e2e_records" ] || fail "not $e2e_records records"
e2e_stop

case="lawyer"
cat > "$settings" <<'RECORDS'
impCompany=Kanzlei Muster
impFirstName=Erika
impLastName=Mustermann
impProfessionTitle=Rechtsanwältin
impProfessionState=Deutschland
impChamber=Rechtsanwaltskammer Berlin
impProfessionRules=BRAO, BORA
impProfessionRulesUrl=https://www.brak.de
impInsurer=Muster Versicherung AG, Musterstadt
impInsuranceScope=Deutschland
impDisputes=none
RECORDS
e2e_start "$1"
e2e_main_window
e2e_copy_german_imprint
expected="<br>Berufsbezeichnung: Rechtsanwältin (verliehen in der Bundesrepublik Deutschland)"
expected+="<br>Zuständige Kammer: Rechtsanwaltskammer Berlin"
expected+="<br>Berufsrechtliche Regelungen: BRAO, BORA, einsehbar unter: https://www.brak.de"
expected+="<br>Berufshaftpflichtversicherung: Muster Versicherung AG, Musterstadt"
expected+="<br>Räumlicher Geltungsbereich der Versicherung: Deutschland"
expected+="<br>Wir sind nicht bereit und nicht verpflichtet, an Streitbeilegungsverfahren vor "
expected+="einer Verbraucherschlichtungsstelle teilzunehmen.<br><br><br>Datenschutz"
[[ "$html" == *"$expected"* ]] || fail "the lawyer's lines are missing: $html"
echo "2 passed, 0 failed"
