#!/usr/bin/env bash
# The desktop's list of languages (LANGUAGE, as GNOME writes it) is followed
# to the first language the program has: with French first and German
# second the windows and the imprint are German; with English before German,
# English.
#   language_list.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"

# LANGUAGE | the about window's title | how the copied imprint begins
cases=(
  "fr:de|Über|Impressum<br>"
  "fr_FR:en:de|About|Imprint<br>"
)
for c in "${cases[@]}"; do
  IFS='|' read -r languages about imprint <<<"$c"
  export LANGUAGE=$languages
  e2e_start "$1"
  e2e_main_window || fail "$languages: no main window"
  xdotool key ctrl+shift+c   # Copy HTML, in the imprint's language chosen at the start
  html=$(e2e_clipboard) || fail "$languages: nothing on the clipboard"
  [[ "$html" == "$imprint"* ]] || fail "$languages: the imprint begins ${html:0:40}"
  xdotool windowfocus --sync "$window" key ctrl+i
  e2e_window "$about" >/dev/null || fail "$languages: no about window titled '$about'"
  e2e_stop
done
echo "${#cases[@]} passed, 0 failed"
