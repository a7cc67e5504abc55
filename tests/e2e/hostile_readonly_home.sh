#!/usr/bin/env bash
# A home folder that cannot be written: the program starts with the stored
# settings, keeps what is typed, says that the settings could not be saved,
# keeps working, and the file stays as it was. The home is made read-only by
# a read-only bind mount in a private mount namespace (unshare -m), which
# holds for root too; where that cannot be set up the test is skipped (77).
set -euo pipefail
. "$(dirname "$0")/lib.sh"

settings="$e2e_home/.Kalvento"
printf 'impCompany=Stored Company\nimpFirstName=Erika\n' > "$settings"
cp "$settings" "$e2e_home.before"
trap 'e2e_cleanup; rm -f "$e2e_home.before"' EXIT

readonly_home() {
  unshare -m --propagation private sh -c \
    'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && exec "$@"' \
    readonly-home "$e2e_home" "$@"
}
if ! readonly_home sh -c '! touch "$1/.probe" 2>/dev/null' probe "$e2e_home" 2>/dev/null \
   || [ -e "$e2e_home/.probe" ]; then
  echo "SKIPPED: no private read-only mount of the home folder on this host" >&2
  exit 77
fi

HOME="$e2e_home" XDG_CONFIG_HOME="$e2e_home/config" XDG_DATA_HOME="$e2e_home/data" \
  XDG_CACHE_HOME="$e2e_home/cache" readonly_home "$1" >/dev/null 2>&1 &
e2e_pid=$!
e2e_main_window

# selected_text X Y: the text a triple click selects there (the primary selection).
selected_text() {
  xdotool mousemove --window "$window" "$1" $((menu + $2)) click --repeat 3 --delay 80 1
  sleep 0.3
  timeout 5 xclip -o -selection primary 2>/dev/null || true
}

[ "$(selected_text 200 123)" = "Stored Company" ] || fail "the stored company was not read"

e2e_click "$window" 200 $((menu + 123))
xdotool key ctrl+a
xdotool type --delay 10 "Read Only GmbH"
e2e_click "$window" 200 $((menu + 183))   # leaving the field tries to save
sleep 0.5
message=$(selected_text 20 866)
case "$message" in
  "The settings could not be saved"* | "Die Einstellungen konnten nicht gespeichert werden"*) ;;
  *) fail "the info line says '$message', not that the settings could not be saved" ;;
esac

# Still working: the entry is kept, and the next field takes typing.
[ "$(selected_text 200 123)" = "Read Only GmbH" ] || fail "the typed company was lost"
e2e_click "$window" 200 $((menu + 183))
xdotool key ctrl+a
xdotool type --delay 10 "Max"
e2e_click "$window" 200 $((menu + 123))
[ "$(selected_text 200 183)" = "Max" ] || fail "the window no longer takes typing"
kill -0 "$e2e_pid" 2>/dev/null || fail "the program has ended"

cmp -s "$settings" "$e2e_home.before" || fail "the settings file was changed: $(cat "$settings")"
[ -z "$(find "$e2e_home" -maxdepth 1 -name '.Kalvento.*')" ] || fail "temporary files were left"
e2e_stop
echo "1 passed, 0 failed"
