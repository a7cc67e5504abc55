# Shared steps of the end-to-end tests: start the built program under the
# test's display with a fresh HOME, find its window, and stop it again.

source "$(dirname "${BASH_SOURCE[0]}")/../testing/own_display_and_bus.sh"

e2e_home=$(mktemp -d /tmp/kalvento-e2e-XXXXXX)
e2e_pid=""

# How many records a whole settings file holds: the eleven contact fields,
# the stored link and the company details.
e2e_records=35

# e2e_stop: ends the program started last, with whatever it started (a
# wrapper such as unshare runs it as a child), and waits until it is gone so
# that the next start finds no running instance to hand over to.
e2e_stop() {
  [ -n "$e2e_pid" ] || return 0
  pkill -9 -P "$e2e_pid" 2>/dev/null || true
  kill -9 "$e2e_pid" 2>/dev/null || true
  wait "$e2e_pid" 2>/dev/null || true
  e2e_pid=""
}

e2e_cleanup() {
  e2e_stop
  rm -rf "$e2e_home"
}
trap e2e_cleanup EXIT

# e2e_start PROGRAM: starts it in the background with the temporary HOME.
e2e_start() {
  HOME="$e2e_home" XDG_CONFIG_HOME="$e2e_home/config" XDG_DATA_HOME="$e2e_home/data" \
    XDG_CACHE_HOME="$e2e_home/cache" "$1" >/dev/null 2>&1 &
  e2e_pid=$!
}

# e2e_window TITLE: waits up to 10 s for a visible window of that title and prints its id.
e2e_window() {
  local id=""
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window named '$1' appeared" >&2
  return 1
}

# e2e_gone TITLE: waits up to 10 s until no window of that title is shown.
e2e_gone() {
  for _ in $(seq 1 100); do
    [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  return 1
}

# e2e_main_window: waits for the main window, gives it the keyboard focus
# (there is no window manager) and sets $window and $menu, the height of the
# menu bar above the 876-pixel-high content that click positions count from.
e2e_main_window() {
  window=$(e2e_window Kalvento) || return 1
  # Asked again until it holds: a busy server may not yet let a window just
  # shown take the focus, and the keys typed next would go nowhere.
  for _ in $(seq 1 50); do
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break
    sleep 0.1
  done
  eval "$(xdotool getwindowgeometry --shell "$window")"
  menu=$((HEIGHT - 876))
}

# e2e_head_for_disclaimer_tab: rests the pointer on the Disclaimer tab, the
# sign on which the program warms up its page preview's web engine.
e2e_head_for_disclaimer_tab() {
  xdotool mousemove --window "$window" 140 $((menu + 15))
}

# e2e_web_process_started: true once the program (or a child it runs under)
# has started a web process, which it does once the user heads for the
# Disclaimer tab (e2e_head_for_disclaimer_tab) or opens it.
e2e_web_process_started() {
  ps -e -o pid=,ppid=,comm= | awk -v root="$e2e_pid" '
    { parent[$1] = $2; name[$1] = $3 }
    END {
      for (pid in name) {
        if (name[pid] !~ /^WebKitWebProc/) continue
        for (p = parent[pid]; p > 1; p = parent[p]) if (p == root) found = 1
      }
      exit !found
    }'
}

# e2e_click WINDOW X Y: clicks at window coordinates.
e2e_click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}

# e2e_clipboard: the clipboard's text, read while the program runs.
e2e_clipboard() { timeout 5 xclip -o -selection clipboard; }

# e2e_copy_german_imprint: clicks segment "DE" of the main window's language
# switch and sets $html to the German imprint HTML it copied, on one line.
# Failures name $case.
e2e_copy_german_imprint() {
  e2e_click "$window" 59 $((menu + 817))
  html=$(e2e_clipboard) || fail "$case: nothing on the clipboard"
  case "$html" in
    "Impressum<br><br>Angaben gemäß § 5 DDG<br>"*) ;;
    *) fail "$case: not the German imprint HTML: ${html:0:80}" ;;
  esac
  [[ "$html" != *$'\n'* ]] || fail "$case: line breaks left in the HTML"
}

fail() { echo "FAIL: $*" >&2; exit 1; }

# e2e_expect_exit_zero WHAT: waits up to 10 s for the program to end after
# WHAT, and fails unless it ended with exit code 0.
e2e_expect_exit_zero() {
  local status
  for _ in $(seq 1 100); do
    kill -0 "$e2e_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$e2e_pid" 2>/dev/null && fail "the program still runs 10 s after $1"
  wait "$e2e_pid"
  status=$?
  e2e_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with exit code $status after $1"
}
