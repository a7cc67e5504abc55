#!/usr/bin/env bash
# Hostile settings files: one as large as the size cap lets a file be read, a
# sparse one of 100 GB, one of binary garbage and a folder in the file's
# place. With each the program starts, shows its window and keeps working;
# what can be saved is saved as valid UTF-8 text, and a file too large to read
# or a folder is left as it was.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

settings="$e2e_home/.Kalvento"

# start_typing_company TEXT: starts the program, replaces the company with TEXT
# and leaves the field (which saves). Sets window and menu.
start_typing_company() {
  e2e_start "$program"
  e2e_main_window || fail "$case: no window"
  e2e_click "$window" 200 $((menu + 123))   # the company field
  xdotool key ctrl+a
  xdotool type --delay 10 "$1"
  e2e_click "$window" 200 $((menu + 183))  # the first-name field: leaving saves
}

# info_line: the info line's text, read through the selection a triple click makes.
info_line() {
  xdotool mousemove --window "$window" 20 $((menu + 866)) click --repeat 3 --delay 80 1
  sleep 0.3
  timeout 5 xclip -o -selection primary 2>/dev/null || true
}

# wait_for_company TEXT: waits up to 20 s for the saved record.
wait_for_company() {
  for _ in $(seq 1 200); do
    grep -qxF "impCompany=$1" "$settings" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "$case: company not saved"
}

stop_program() {
  kill -0 "$e2e_pid" 2>/dev/null || fail "$case: the program has ended"
  e2e_stop
  rm -rf "$settings" "$e2e_home"/.Kalvento.*
}

program=$1
passed=0

# Nearly 1 MiB: 8500 records nobody knows, the company among them, and a 20 KB last line.
case=big
{
  echo "impCompany=Old"
  yes "unknownRecord=$(printf '%0100d' 7)" | head -n 8500 || true  # yes ends on SIGPIPE
  head -c 20000 /dev/zero | tr '\0' 'x'
} > "$settings"
size=$(stat -c %s "$settings")
[ "$size" -ge 900000 ] && [ "$size" -le 1048576 ] || fail "$case: test file of $size bytes"
start_typing_company "Big File GmbH"
wait_for_company "Big File GmbH"
[ "$(grep -c '^impCompany=' "$settings")" -eq 1 ] || fail "$case: company recorded twice"
stop_program
passed=$((passed + 1))

# A sparse file of 100 GB: never read (it stopped every start), never replaced.
case=huge
echo "impCompany=Old" > "$settings"
truncate -s 100G "$settings"
before=$(stat -c '%s %i %.9Y' "$settings")
start_typing_company "Huge File SE"
sleep 1
kill -0 "$e2e_pid" 2>/dev/null || fail "$case: the program has ended"
message=$(info_line)
case "$message" in
  "The settings file is too large to read"* | "Die Einstellungsdatei ist zu groß zum Lesen"*) ;;
  *) fail "$case: the info line says '$message', not that the file is too large to read" ;;
esac
[ "$(stat -c '%s %i %.9Y' "$settings")" = "$before" ] || fail "$case: the file was touched"
[ "$(head -n 1 "$settings")" = "impCompany=Old" ] || fail "$case: the file was changed"
stop_program
passed=$((passed + 1))

# Binary garbage: the start of an executable, NUL bytes, invalid UTF-8 and all.
case=garbage
head -c 524288 "$program" > "$settings"
start_typing_company "Garbage AG"
wait_for_company "Garbage AG"
iconv -f UTF-8 -t UTF-8 "$settings" > /dev/null || fail "$case: saved file is not valid UTF-8"
[ "$(tr -cd '\000' < "$settings" | wc -c)" -eq 0 ] || fail "$case: NUL bytes saved"
[ "$(grep -c '^impCompany=' "$settings")" -eq 1 ] || fail "$case: company recorded twice"
stop_program
passed=$((passed + 1))

# A folder where the file belongs: it stays a folder with its content.
case=folder
mkdir "$settings"
echo "not yours" > "$settings/inside"
before=$(cd "$settings" && find . -printf '%p %y %s %m\n' | sort && cat inside)
start_typing_company "Folder KG"
sleep 1
kill -0 "$e2e_pid" 2>/dev/null || fail "$case: the program has ended"
message=$(info_line)
case "$message" in
  "The settings could not be saved"* | "Die Einstellungen konnten nicht gespeichert werden"*) ;;
  *) fail "$case: the info line says '$message', not that the settings could not be saved" ;;
esac
[ -d "$settings" ] || fail "$case: the folder was replaced"
after=$(cd "$settings" && find . -printf '%p %y %s %m\n' | sort && cat inside)
[ "$before" = "$after" ] || fail "$case: the folder was changed"
stop_program
passed=$((passed + 1))

echo "$passed passed, 0 failed"
