#!/usr/bin/env bash
# 1 MB pasted into the company field, with the page preview's web engine
# already warmed up (the pointer rested on the Disclaimer tab first): the
# window keeps answering, and after leaving the field the whole text is in
# the settings file.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

settings="$e2e_home/.Kalvento"
paste="$e2e_home.paste"
clip_pid=""
trap '[ -n "$clip_pid" ] && kill "$clip_pid" 2>/dev/null; e2e_cleanup; rm -f "$paste"' EXIT

# 1 MiB on one line: 16384 times 64 bytes, umlauts included.
unit='Paste ÄÖÜß 0123456789 abcdefghijklmnopqrstuvwxyz ABCDEFGHIJ|'
{ yes "$unit" | head -n 16384 || true; } | tr -d '\n' > "$paste"   # yes ends on SIGPIPE
[ "$(stat -c %s "$paste")" -eq 1048576 ] || fail "paste text is not 1 MiB"

now() { date +%s%3N; }                       # milliseconds
seconds_since() { local ms=$(($(now) - $1)); printf '%d.%03d' $((ms / 1000)) $((ms % 1000)); }
within() { [ "${1%.*}" -lt "$2" ]; }             # whole seconds below the limit

e2e_start "$1"
e2e_main_window
sleep 3   # the engine used to warm up for everyone by now
e2e_web_process_started && fail "a web process runs before anyone heads for the Disclaimer tab"
e2e_head_for_disclaimer_tab
for _ in $(seq 1 150); do e2e_web_process_started && break; sleep 0.1; done
e2e_web_process_started || fail "no web process was warmed up within 15 s of heading for the tab"

xclip -quiet -selection clipboard -i < "$paste" >/dev/null 2>&1 &
clip_pid=$!
sleep 0.3

e2e_click "$window" 200 $((menu + 123))   # the company field
start=$(now)
xdotool key ctrl+v
e2e_click "$window" 100 $((menu + 183))  # the first-name field: leaving saves
for _ in $(seq 1 600); do
  grep -q '^impCompany=.' "$settings" 2>/dev/null && break   # leaving the field saved
  sleep 0.1
done
saved=$(seconds_since "$start")

# Still answering: a keystroke in the first-name field is saved on leaving it.
start=$(now)
xdotool type --delay 10 "Z"
e2e_click "$window" 200 $((menu + 123))   # back to the company field: leaving saves
for _ in $(seq 1 600); do
  grep -qx 'impFirstName=Z' "$settings" 2>/dev/null && break
  sleep 0.1
done
answered=$(seconds_since "$start")
grep -qx 'impFirstName=Z' "$settings" || fail "the next keystroke was not taken (after ${answered}s)"
echo "saved the paste after ${saved}s; the next keystroke saved after ${answered}s"
# What a megabyte on one line once cost was minutes of a frozen window; the
# limit tells that apart from a machine busy with other work.
within "$saved" 30 || fail "saving the paste took ${saved}s"
within "$answered" 30 || fail "the window took ${answered}s to answer"
kill -0 "$e2e_pid" 2>/dev/null || fail "the program has ended"
saved_bytes=$(grep '^impCompany=' "$settings" | head -n 1 | cut -c 12- | tr -d '\n' | wc -c)
grep '^impCompany=' "$settings" | head -n 1 | cut -c 12- | tr -d '\n' | cmp -s - "$paste" \
  || fail "the pasted text was not saved whole: $saved_bytes of 1048576 bytes"
e2e_stop
echo "1 passed, 0 failed"
