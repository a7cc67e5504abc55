#!/usr/bin/env bash
# The real program puts the German imprint HTML on the clipboard when the
# language switch is clicked, for two providers:
# - a company typed into a fresh program: leaving the field saved it;
# - a sole trader stored without company, phone, consulting and hosting: the
#   HTML for the website leaves those lines out and holds no placeholder.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

settings="$e2e_home/.Kalvento"

# A German keyboard, so that xdotool types the ö with a key of its own.
# Without one it maps a spare key to the letter and back again at once, and
# a busy program may read that key after the map was taken back: the letter
# is lost. Another test may take the display next: its keyboard comes back
# at exit.
keyboard=$(setxkbmap -query | awk '/^layout:/ { print $2 }')
trap 'setxkbmap "${keyboard:-us}" 2>/dev/null || true; e2e_cleanup' EXIT
setxkbmap de

case="company typed"
e2e_start "$1"
e2e_main_window
e2e_click "$window" 200 $((menu + 123))   # the company field
xdotool type --delay 20 "Acme & Söhne"
sleep 0.3
e2e_copy_german_imprint
# The "&" is published as the text it is; the settings file keeps what was typed.
[[ "$html" == *"<br>Acme &amp; Söhne<br>"* ]] || fail "the typed company is missing: $html"
grep -qx "impCompany=Acme & Söhne" "$settings" || fail "company not saved: $(cat "$settings")"
[ "$(wc -l < "$settings")" -eq "$e2e_records" ] || fail "not $e2e_records records"
e2e_stop

case="sole trader"
cat > "$settings" <<'RECORDS'
impCompany=
impFirstName=Erika
impLastName=Mustermann
impStreet=Musterweg 1
impZIP=12345
impCity=Musterstadt
impCountry=Deutschland
impPhone=
impEmail=erika@example.de
impConsulting=
impHosting=
RECORDS
e2e_start "$1"
e2e_main_window
e2e_copy_german_imprint
[[ "$html" == *":<br><br>Erika Mustermann<br>Musterweg 1"* ]] ||
  fail "the name does not follow the provider line: $html"
[[ "$html" != *"#"[A-Z]*"#"* ]] || fail "a placeholder was published: $html"
for label in "Telefon:" "Project Consulting:" "Hosting:"; do
  [[ "$html" != *"$label"* ]] || fail "an empty line was published: $label in $html"
done
[[ "$html" == *"<br>Email: &#101;&#114;"* ]] || fail "the address is missing: $html"
echo "2 passed, 0 failed"
