#!/usr/bin/env bash
# Builds the Debian package as `make package` does, into a folder of its own,
# and checks what a distribution asks of it: the documents under
# usr/share/doc/kalvento, the manual page, and no error from lintian (its
# warnings are printed, for working through, but do not fail the test).
# Usage: package.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
build=$1 out=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) ||
  fail "cpack failed: $(tail -n 20 "$out/cpack.log")"
deb=$(find "$out" -maxdepth 1 -name 'kalvento_*.deb' | head -n 1)
[ -n "$deb" ] || fail "no package in $out"

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for file in ./usr/bin/kalvento ./usr/share/doc/kalvento/copyright \
            ./usr/share/doc/kalvento/changelog.gz ./usr/share/doc/kalvento/COPYING \
            ./usr/share/man/man1/kalvento.1.gz; do
  grep -qx -- "$file" <<<"$contents" || fail "the package lacks $file"
done

if ! command -v lintian >/dev/null; then
  echo "lintian is not installed: the package's contents are checked, not its form"
  echo "1 passed, 0 failed"
  exit 0
fi
lintian --allow-root --no-tag-display-limit "$deb" >"$out/lintian.log" 2>&1 || true
cat "$out/lintian.log"
errors=$(grep -E '^E: ' "$out/lintian.log" || true)
[ -z "$errors" ] || fail "lintian reports errors:
$errors"
echo "1 passed, 0 failed"
