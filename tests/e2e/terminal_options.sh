#!/usr/bin/env bash
# In a terminal, without a display: --version and --help answer and exit 0,
# an unknown option is named and exits non-zero; none of them starts the
# program (nothing is written to HOME). Every option --help lists is in the
# manual page.
#   terminal_options.sh PROGRAM MAN_PAGE_SOURCE VERSION
set -uo pipefail
program=$1 man_page=$2 version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

home=$(mktemp -d /tmp/kalvento-options-XXXXXX)
trap 'rm -rf "$home"' EXIT

# run ARGS...: the program without display or session bus; sets $status.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS HOME="$home" \
    XDG_RUNTIME_DIR="$home" timeout 20 "$program" "$@" >"$home/out" 2>"$home/err"
  status=$?
}

# arguments | exit code wanted ("non-zero" for any but 0) | output that must appear (grep -E)
cases=(
  "--version|0|^Kalvento $version\$"
  "-V|0|^Kalvento $version\$"
  "--help|0|--version"
  "-h|0|--help"
  "--no-such-option|non-zero|no-such-option"
  "--version --no-such-option|non-zero|no-such-option"
)
for c in "${cases[@]}"; do
  IFS='|' read -r arguments wanted pattern <<<"$c"
  # shellcheck disable=SC2086  # the arguments are split on purpose
  run $arguments
  case "$wanted" in
    0) [ "$status" -eq 0 ] || fail "$arguments: exit code $status: $(cat "$home/err")" ;;
    non-zero) [ "$status" -ne 0 ] && [ "$status" -ne 124 ] ||
        fail "$arguments: exit code $status, not an error" ;;
  esac
  grep -qE -e "$pattern" "$home/out" "$home/err" ||
    fail "$arguments: '$pattern' not said: $(cat "$home/out" "$home/err")"
  [ -z "$(ls -A "$home" | grep -vx -e out -e err)" ] ||
    fail "$arguments: the program started: $(ls -A "$home")"
done

run --help
for option in $(grep -oE -- '--[a-z][a-z-]*' "$home/out" | sort -u); do
  grep -qF -- "${option//-/\\-}" "$man_page" || fail "the manual page leaves out $option"
done
echo "${#cases[@]} passed, 0 failed"
