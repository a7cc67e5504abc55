#!/usr/bin/env bash
# The real program: typing into the company field and clicking the language
# switch puts the German imprint HTML on the clipboard; leaving the field
# saved it in the settings file.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_main_window

e2e_click "$window" 200 $((menu + 75))   # the company field
xdotool type --delay 20 "Acme & Söhne"
sleep 0.3
e2e_click "$window" 59 $((HEIGHT - 876 + 817))   # segment "DE" of the language switch

html=$(e2e_clipboard) || fail "nothing on the clipboard"
case "$html" in
  "Impressum<br><br>Angaben gemäß § 5 DDG<br>"*) ;;
  *) fail "not the German imprint HTML: ${html:0:80}" ;;
esac
[[ "$html" == *"<br>Acme & Söhne<br>"* ]] || fail "the typed company is missing: $html"
[[ "$html" != *$'\n'* ]] || fail "line breaks left in the HTML"

grep -qx "impCompany=Acme & Söhne" "$e2e_home/.Kalvento" || fail "company not saved: $(cat "$e2e_home/.Kalvento")"
[ "$(wc -l < "$e2e_home/.Kalvento")" -eq 18 ] || fail "not eighteen records"
echo "1 passed, 0 failed"
