# Sourced first by the test scripts that drive windows. Takes a display of
# the pool of scripts/run-tests that no other test holds (else keeps
# DISPLAY), and runs the script again on a session bus of its own: the
# program is a unique application, so on a shared bus a start would hand over
# to another test's program, and the accessibility bus would be shared too.
# What the bus starts gets a temporary HOME and runtime folder, never yours,
# and ends with the script: the process guard (KALVENTO_PROCESS_GUARD, set by
# ctest) ends whatever the bus activated or the script left running.

# The display is an flock on a descriptor that everything the script starts
# inherits: it is let go once the script and all it left behind have ended.
# It is taken by the helper the window tests use as well
# (tests/testing/DisplayLease.cpp), which runs the script again holding it.
if [ -z "${KALVENTO_OWN_BUS:-}${KALVENTO_DISPLAY_LEASED:-}" ] && [ -n "${KALVENTO_DISPLAY_POOL:-}" ]; then
  [ -x "${KALVENTO_DISPLAY_LEASE:-}" ] ||
    { echo "no display_lease (KALVENTO_DISPLAY_LEASE): run through ctest" >&2; exit 1; }
  exec "$KALVENTO_DISPLAY_LEASE" bash "$0" "$@"
fi
[ -n "${DISPLAY:-}" ] || { echo "no display: run under scripts/with-display" >&2; exit 1; }

if [ -z "${KALVENTO_OWN_BUS:-}" ]; then
  _session=$(mktemp -d /tmp/kalvento-session-XXXXXX)
  _status=0
  _guard=()
  [ -n "${KALVENTO_PROCESS_GUARD:-}" ] && _guard=("$KALVENTO_PROCESS_GUARD" end-after --)
  KALVENTO_OWN_BUS=$_session HOME=$_session XDG_RUNTIME_DIR=$_session \
    XDG_CONFIG_HOME=$_session/config XDG_DATA_HOME=$_session/data XDG_CACHE_HOME=$_session/cache \
    "${_guard[@]}" dbus-run-session -- bash "$0" "$@" || _status=$?
  rm -rf "$_session"
  exit "$_status"
fi

# A display from the pool has served other tests: the pointer goes back to
# the middle of the screen, as on a server just started.
read -r _width _height < <(xdotool getdisplaygeometry)
xdotool mousemove "$((_width / 2))" "$((_height / 2))"
unset _width _height
