#!/usr/bin/env bash
# The process guard ends what a test leaves running, even a daemon that
# forked away from its parent, and in a whole run names a process left behind
# and fails the run at once instead of waiting for it.
#   process_guard.sh PROCESS_GUARD
set -euo pipefail
guard=$1
work=$(mktemp -d /tmp/kalvento-guard-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
alive() { kill -0 "$1" 2>/dev/null && [ "$(ps -o stat= -p "$1" | cut -c1)" != Z ]; }

# A test's teardown: a child left running and a daemon that forked away
# (its parent gone, setsid) both end; the command's status is kept.
status=0
"$guard" end-after -- bash -c "
  sleep 300 & echo \$! >'$work/child'
  setsid bash -c 'sleep 301 & echo \$! >\"$work/daemon\"' &
  wait \$!
  exit 3" || status=$?
[ "$status" = 3 ] || fail "end-after exit status $status, not the command's 3"
for name in child daemon; do
  pid=$(cat "$work/$name")
  ! alive "$pid" || fail "the $name ($pid) is still running after end-after"
done

# A whole run: a process outliving the test that started it is named, ended
# long before it would have ended by itself, and fails the run.
start=$SECONDS
status=0
"$guard" suite -- bash -c "
  bash -c 'exec -a leaked-by-a-test sleep 302 & echo \$! >\"$work/leaked\"'
  sleep 4" 2>"$work/said" || status=$?
[ "$status" != 0 ] || fail "a run that left a process behind passed"
grep -q 'left behind by a test that has ended: leaked-by-a-test' "$work/said" ||
  fail "the leaked process is not named: $(cat "$work/said")"
! alive "$(cat "$work/leaked")" || fail "the leaked process is still running"
[ $((SECONDS - start)) -lt 60 ] || fail "the guard waited for the leaked process"

# A clean run passes with the command's own status.
"$guard" suite -- bash -c 'sleep 0.1 & wait' || fail "a clean run failed"
echo "process guard: 3 cases passed"
