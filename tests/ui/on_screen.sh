#!/usr/bin/env bash
# Runs a window test binary on a display of its own of the given size, under
# a real window manager, openbox, as on every desktop: it frames the windows
# and gives them the focus (the binary starts its own session bus). The
# layout on a laptop's small screen.
#   on_screen.sh WIDTHxHEIGHT COMMAND...
set -euo pipefail
size=$1
shift
xvfb_pid="" openbox_pid="" wm_home=""
end_started() {
  # The window manager first, then its display; each is waited for.
  for pid in $openbox_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  [ -n "$wm_home" ] && rm -rf "$wm_home"
  true
}
trap end_started EXIT
# The server picks a free number and writes it once it accepts clients.
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 200); do
  grep -q . "$number_file" && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start"; exit 1; }
  sleep 0.05
done
number=$(head -n 1 "$number_file")
rm -f "$number_file"
[ -n "$number" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$number"

# openbox with its default configuration, writing only into a folder of its own.
wm_home=$(mktemp -d /tmp/kalvento-openbox-XXXXXX)
HOME=$wm_home XDG_CONFIG_HOME=$wm_home/config XDG_CACHE_HOME=$wm_home/cache \
  XDG_DATA_HOME=$wm_home/data openbox --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
# It is ready once it names itself on the root window.
for _ in $(seq 1 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$openbox_pid" 2>/dev/null || { echo "openbox did not start"; exit 1; }
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox is not ready"; exit 1; }

# Not a display of the run's pool: this one has the screen's size.
unset KALVENTO_DISPLAY_POOL
status=0
"$@" || status=$?
exit "$status"
