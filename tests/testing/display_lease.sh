#!/usr/bin/env bash
# display_lease gives each command a display of the pool that no other
# holds, keeps it for whatever the command starts, makes a command wait
# while every display is held, and leaves DISPLAY alone without a pool.
#   display_lease.sh DISPLAY_LEASE
set -uo pipefail
lease=$1
pool=$(mktemp -d /tmp/kalvento-lease-test-XXXXXX)
finish() {
  touch "$pool"/release-{a,b,c,d,e,f,child}
  wait
  rm -rf "$pool"
}
trap finish EXIT
echo 91 >"$pool/display1"
echo 92 >"$pool/display2"
echo 93 >"$pool/not-a-display"
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# A command under the lease that writes its display to shown-NAME and keeps
# the lease until release-NAME exists.
hold() {
  KALVENTO_DISPLAY_POOL=$pool "$lease" bash -c \
    'echo "$DISPLAY" >"$1.tmp" && mv "$1.tmp" "$1"; until [ -e "$2" ]; do sleep 0.05; done' \
    _ "$pool/shown-$1" "$pool/release-$1" &
}
# Waits (a minute at most, for a busy machine) until the file exists.
appears() {
  for _ in $(seq 1 1200); do
    [ -e "$1" ] && return 0
    sleep 0.05
  done
  return 1
}
shown() { cat "$pool/shown-$1" 2>/dev/null; }

# Two commands, two displays of the pool, never the same.
hold a
hold b
appears "$pool/shown-a" && appears "$pool/shown-b" || fail "two commands did not both get a display"
[ "$(shown a)" != "$(shown b)" ] || fail "two commands share $(shown a)"
for name in a b; do
  case "$(shown $name)" in :91 | :92) ;; *) fail "$name got '$(shown $name)'" ;; esac
done

# A third waits while both are held and gets the one let go.
hold c
touch "$pool/release-a"
appears "$pool/shown-c" || fail "the waiting command never got a display"
[ "$(shown c)" = "$(shown a)" ] || fail "the waiting command got $(shown c), not the freed $(shown a)"
touch "$pool/release-b" "$pool/release-c"
wait

# What a command leaves running keeps its display after the command ends.
KALVENTO_DISPLAY_POOL=$pool "$lease" bash -c \
  'echo "$DISPLAY" >"$1"; (until [ -e "$2" ]; do sleep 0.05; done) &' \
  _ "$pool/shown-d" "$pool/release-child"
hold e
appears "$pool/shown-e" || fail "no display for the command after one whose child still runs"
[ "$(shown e)" != "$(shown d)" ] || fail "$(shown d) was handed on while the child held it"
hold f
touch "$pool/release-child"
appears "$pool/shown-f" || fail "the display the child held was never let go"
[ "$(shown f)" = "$(shown d)" ] || fail "got $(shown f) instead of the child's $(shown d)"
touch "$pool/release-e" "$pool/release-f"
wait

# No pool: the command keeps the caller's display, and knows it runs leased.
out=$(env -u KALVENTO_DISPLAY_POOL DISPLAY=:7 "$lease" bash -c 'echo "$DISPLAY $KALVENTO_DISPLAY_LEASED"')
[ "$out" = ":7 1" ] || fail "without a pool: '$out'"

[ "$failed" = 0 ] && echo "display_lease: all passed"
exit "$failed"
