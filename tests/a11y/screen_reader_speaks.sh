#!/usr/bin/env bash
# Runs the real screen reader, Orca, against the built program (in the
# desktop language LANGUAGE gives) and fails unless Orca speaks the info
# line's message after Copy HTML (Ctrl+Shift+C), says the Imprint tab's
# missing list as typing in the company field changes it, names the control that
# Tab reaches on the Disclaimer tab and its link address and iFrame name
# fields by their names, and on the Company details tab says
# what is still missing once the legal form "GmbH" is typed, and that the
# details are complete once the register number is.
#   screen_reader_speaks.sh PROGRAM
# Everything runs on a session bus of its own with the accessibility bus
# started in it, in a temporary HOME; speech goes through speech-dispatcher
# and espeak-ng into a null sound device. What Orca says is read from its
# debug log, where every utterance is a "SPEECH OUTPUT: '…'" line.
set -uo pipefail
here=$(dirname "$0")
source "$here/../testing/own_display_and_bus.sh"
for needed in orca speech-dispatcher espeak-ng; do
  command -v "$needed" >/dev/null || { echo "$needed is missing"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "at-spi2-core is missing"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi is missing"; exit 77; }

source "$here/../e2e/lib.sh"
export HOME="$e2e_home" XDG_CONFIG_HOME="$e2e_home/config" XDG_DATA_HOME="$e2e_home/data" \
  XDG_CACHE_HOME="$e2e_home/cache" XDG_RUNTIME_DIR="$e2e_home/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/orca" "$XDG_CACHE_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
speech="$e2e_home/speech.log"

# No sound card: speech-dispatcher plays into ALSA's null device.
cp -r /etc/speech-dispatcher "$XDG_CONFIG_HOME/"
echo 'AudioOutputMethod "alsa"' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
# Orca's debug file is block-buffered; Orca reopens it line-buffered.
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<PY
import orca.debug as d
d.debugFile = open('$speech', 'a', buffering=1)
PY

launcher="" orca_pid=""
# end PID: asks the process to end, and ends it after 3 s if it does not.
end() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 1 30); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$1" 2>/dev/null
}
# Orca starts only while no other Orca of the same user runs anywhere (it
# asks pgrep). Where the test may, Orca runs in a process namespace of its
# own, so that neither a screen reader in use nor another run's test keeps it
# from starting; elsewhere the test stands aside for an Orca already running.
orca_alone=()
if unshare --pid --fork --mount-proc --kill-child true 2>/dev/null; then
  orca_alone=(unshare --pid --fork --mount-proc --kill-child)
elif pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "another Orca of this user runs, and Orca starts only once for a user"
  exit 77
fi

stop_all() {
  e2e_stop
  if [ -n "$orca_pid" ]; then
    # unshare ignores SIGTERM while it waits: Orca itself is asked to end.
    [ ${#orca_alone[@]} -gt 0 ] && end "$(pgrep -P "$orca_pid")"
    end "$orca_pid"
  fi
  # In its own namespace the speech server Orca started ended with Orca; the
  # numbers in its pid file are the namespace's, not ours.
  if [ ${#orca_alone[@]} -eq 0 ]; then
    for pidfile in "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid; do
      [ -f "$pidfile" ] && end "$(cat "$pidfile")"
    done
  fi
  [ -n "$launcher" ] && end "$launcher"
  e2e_cleanup
}
trap stop_all EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
sleep 1
"${orca_alone[@]}" orca --debug --debug-file="$speech" >/dev/null 2>&1 &
orca_pid=$!

# spoken_since LINE TEXT: true when Orca said TEXT after line LINE of its log.
spoken_since() {
  tail -n +"$(($1 + 1))" "$speech" 2>/dev/null | grep 'SPEECH OUTPUT:' | grep -qF -- "$2"
}
# wait_until SECONDS COMMAND...: polls the command every 0.2 s.
wait_until() {
  local seconds=$1
  shift
  for _ in $(seq 1 $((seconds * 5))); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}
log_lines() { wc -l <"$speech" 2>/dev/null || echo 0; }
said() { tail -n +"$(($1 + 1))" "$speech" | grep -o "SPEECH OUTPUT: '[^']*'" | sed 's/^/  /'; }

# Orca is ready once it has spoken its first words; keys before are lost.
# Its start (a large Python program) is slow on a busy machine.
wait_until 120 spoken_since 0 "" || fail "Orca did not start speaking"

# A company with everything but its legal form and register number.
cp "$here/company_without_form.Kalvento" "$HOME/.Kalvento"
chmod 600 "$HOME/.Kalvento"

# The web page is part of what a screen reader reads: its process may join
# the accessibility bus here (the test environment keeps it off elsewhere).
unset WEBKIT_A11Y_BUS_ADDRESS
NO_AT_BRIDGE=0 GTK_MODULES=gail:atk-bridge e2e_start "$1"
window=$(e2e_window Kalvento) || fail "the main window did not appear"
# No window manager: give the window the focus as one would.
xdotool windowfocus --sync "$window"
focused_field() { /usr/bin/python3 "$here/spoken_objects.py" focus >/dev/null; }
wait_until 20 focused_field || fail "no control of the main window has the focus"
sleep 2  # Orca presents the window and its focused field first

# The Imprint tab's missing list, spoken as it changes: the company name
# ending in a form makes the provider a GmbH; taking it away again, one of
# no known form.
missing_now() { missing=$(/usr/bin/python3 "$here/spoken_objects.py" missing); }
wait_until 10 missing_now || fail "the Imprint tab shows no missing list"
before=$missing
echo "Imprint tab's missing list: $before"
mark=$(log_lines)
xdotool key --clearmodifiers End
xdotool type --delay 150 " GmbH"
imprint_for_a_gmbh() { missing_now && [[ "$missing" == *GmbH* ]]; }
wait_until 10 imprint_for_a_gmbh || fail "the Imprint tab's list does not speak of a GmbH: $missing"
echo "Imprint tab's missing list for a GmbH: $missing"
if ! wait_until 10 spoken_since "$mark" "$missing"; then
  echo "Orca said:"; said "$mark"
  fail "Orca did not say the Imprint tab's missing list: \"$missing\""
fi
echo "Orca said:"; said "$mark"
mark=$(log_lines)
for _ in 1 2 3 4 5; do xdotool key BackSpace; sleep 0.15; done
back_again() { missing_now && [ "$missing" = "$before" ]; }
wait_until 10 back_again || fail "the Imprint tab's list did not go back: $missing"
wait_until 10 spoken_since "$mark" "$before" || fail "Orca did not say the list again: \"$before\""

# Copy HTML by its shortcut: the info line's message must be heard.
mark=$(log_lines)
xdotool key --clearmodifiers ctrl+shift+c
info_shown() { info=$(/usr/bin/python3 "$here/spoken_objects.py" info); }
wait_until 4 info_shown || fail "no notification (the info line) shows a message after Copy HTML"
echo "info line: $info"
if ! wait_until 10 spoken_since "$mark" "$info"; then
  echo "Orca said:"; said "$mark"
  fail "Orca did not speak the info line's message \"$info\""
fi

# On to the Disclaimer tab; Tab must land on a control that Orca names.
xdotool key --clearmodifiers ctrl+Next
sleep 3  # the tab's first showing lays out its page and starts the preview
mark=$(log_lines)
xdotool key Tab
sleep 1
target=$(/usr/bin/python3 "$here/spoken_objects.py" focus) || fail "Tab left no control focused"
echo "Tab reached: $target"
if ! wait_until 10 spoken_since "$mark" "$target"; then
  echo "Orca said:"; said "$mark"
  fail "Orca did not name \"$target\", which Tab reached"
fi
echo "Orca said:"; said "$mark"

# The tab's two fields without a label beside them, the link address and the
# iFrame name (shown once "Use iFrame" is checked), are spoken by their names
# as Tab reaches them, not by their contents alone.
focus_is() { [ "$(/usr/bin/python3 "$here/spoken_objects.py" focus)" = "$1" ]; }
# tab_to NAME [KEY]: Tab (or KEY) until the control of that name has the
# focus; Orca's log from the last step on is kept in $mark.
tab_to() {
  for _ in $(seq 1 16); do
    focus_is "$1" && return 0
    mark=$(log_lines)
    xdotool key --clearmodifiers "${2:-Tab}"
    sleep 0.5
  done
  focus_is "$1"
}
# heard_by_name NAME: Orca said the field's name as it took the focus.
heard_by_name() {
  if ! wait_until 10 spoken_since "$mark" "$1"; then
    echo "Orca said:"; said "$mark"
    fail "Orca did not name the field \"$1\" that Tab reached"
  fi
  echo "Orca said:"; said "$mark"
}
if [ "${LANGUAGE:-}" = de ]; then
  address_name="Adresse des Haftungsausschluss-Links" use_iframe="iFrame verwenden"
  iframe_name="iFrame-Name"
else
  address_name="Disclaimer link address" use_iframe="Use iFrame" iframe_name="iFrame name"
fi
tab_to "$address_name" || fail "Tab did not reach the field \"$address_name\""
heard_by_name "$address_name"
tab_to "$use_iframe" shift+Tab || fail "Tab did not reach the check box \"$use_iframe\""
xdotool key space
sleep 1
mark=$(log_lines)
xdotool key Tab
sleep 0.5
focus_is "$iframe_name" || fail "Tab after \"$use_iframe\" did not reach \"$iframe_name\""
heard_by_name "$iframe_name"

# On to the Company details tab, whose first field is the legal form.
xdotool key --clearmodifiers ctrl+Next
sleep 2
wait_until 10 missing_now || fail "the Company details tab shows no missing list"
complete=$missing
echo "missing list before: $complete"
mark=$(log_lines)
xdotool type --delay 150 "gmbh"
# A busy program may still be taking the letters: the list is read until it
# speaks of a GmbH, not at its first change ("g" is a form, but no known one).
for_a_gmbh() { missing_now && [[ "$missing" == *GmbH* ]]; }
wait_until 10 for_a_gmbh || fail "the missing list does not speak of a GmbH: $missing"
echo "missing list for a GmbH: $missing"
if ! wait_until 10 spoken_since "$mark" "$missing"; then
  echo "Orca said:"; said "$mark"
  fail "Orca did not say what is still missing: \"$missing\""
fi
echo "Orca said:"; said "$mark"

# Tab through the rows to the register number (the register is preset by
# the form, the court stored), then type it.
number_label=$([ "${LANGUAGE:-}" = de ] && echo "Registernummer" || echo "Register number")
for _ in $(seq 1 10); do
  focus_is "$number_label" && break
  xdotool key Tab
  sleep 0.5
done
focus_is "$number_label" || fail "Tab did not reach the field \"$number_label\""
mark=$(log_lines)
xdotool type --delay 150 "HRB 1"
expected=$([ "${LANGUAGE:-}" = de ] && echo "Für eine GmbH sind alle Pflichtangaben vorhanden." ||
  echo "For a GmbH, every mandatory detail is given.")
complete_now() { missing_now && [ "$missing" = "$expected" ]; }
wait_until 10 complete_now || fail "the missing list says \"$missing\", not \"$expected\""
echo "missing list with the number: $missing"
if ! wait_until 10 spoken_since "$mark" "$expected"; then
  echo "Orca said:"; said "$mark"
  fail "Orca did not say that the details are complete"
fi
echo "Orca said:"; said "$mark"
exit 0
