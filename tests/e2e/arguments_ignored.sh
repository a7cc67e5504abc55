#!/usr/bin/env bash
# File names a launcher passes on the command line are ignored: the window
# opens, and a second launch with one brings the running program to the front
# instead of staying behind without a window. (Options are answered in the
# terminal: terminal_options.sh.)
#   arguments_ignored.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"

launch() {  # launch PROGRAM ARGS...: starts it with the temporary HOME, output to a file
  HOME="$e2e_home" XDG_CONFIG_HOME="$e2e_home/config" XDG_DATA_HOME="$e2e_home/data" \
    XDG_CACHE_HOME="$e2e_home/cache" "$@" >>"$e2e_home/output" 2>&1
}

touch "$e2e_home/some.txt"
launch "$1" "$e2e_home/some.txt" &
e2e_pid=$!
window=$(e2e_window Kalvento) || fail "no window opened for a launch with arguments"
grep -q "can not open files" "$e2e_home/output" && fail "the arguments were refused: $(cat "$e2e_home/output")"

# A second launch hands over to the first and ends.
launch "$1" other.txt &
second=$!
for _ in $(seq 1 100); do
  kill -0 "$second" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$second" 2>/dev/null; then
  kill -9 "$second"
  fail "the second launch still runs after 10 s"
fi
wait "$second" || fail "the second launch ended with an error: $(cat "$e2e_home/output")"
kill -0 "$e2e_pid" 2>/dev/null || fail "the first program ended"
count=$(xdotool search --onlyvisible --name '^Kalvento$' | wc -l)
[ "$count" -eq 1 ] || fail "$count main windows are shown, not one"
echo "arguments ignored; one window"
