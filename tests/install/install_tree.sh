#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks the tree it lays out: the
# program, the desktop file, the metainfo, the icons, the manual page, the
# licence and the changelog, and nothing else.
# Also lays out the loopback prefix that the start-up test runs from.
# Usage: install_tree.sh BUILD_DIR PREFIX LOOPBACK_PREFIX APP_ID
set -euo pipefail
build=$1 prefix=$2 loopback=$3 id=$4
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$prefix" "$loopback"
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
  "bin/kalvento"
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  "share/icons/hicolor/symbolic/apps/$id-symbolic.svg"
  "share/man/man1/kalvento.1.gz"
  "share/doc/kalvento/COPYING"
  "share/doc/kalvento/copyright"
  "share/doc/kalvento/changelog.gz"
)
sizes=(16 24 32 48 64 128 256)
for s in "${sizes[@]}"; do expected+=("share/icons/hicolor/${s}x${s}/apps/$id.png"); done

actual=$(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
[ "$actual" = "$wanted" ] || fail "installed tree differs:
$(diff <(echo "$wanted") <(echo "$actual") || true)"

[ -x "$prefix/bin/kalvento" ] || fail "bin/kalvento is not executable"
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

# Each PNG icon: a PNG signature and the width and height of its folder.
for s in "${sizes[@]}"; do
  png="$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png"
  [ "$(od -An -tx1 -N8 "$png" | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$png is no PNG"
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  if [ "$w" != "$s" ] || [ "$h" != "$s" ]; then fail "$png is ${w}x${h}, not ${s}x${s}"; fi
done

# The desktop file and the metainfo name the program, its icon and each other by the one ID.
desktop="$prefix/share/applications/$id.desktop"
grep -qx "Exec=kalvento" "$desktop" || fail "the desktop file does not start bin/kalvento"
grep -qx "Icon=$id" "$desktop" || fail "the desktop file does not name the icon $id"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo has another ID"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
  fail "the metainfo does not name the licence GPL-3.0-or-later"

# The manual page reads as one (man's own check of its macros), the licence
# is the GPL's text, the copyright file is in the machine-readable format.
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/kalvento.1.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the manual page has faults: $man_warnings"
zcat "$prefix/share/man/man1/kalvento.1.gz" | grep -q '^\.SH EXIT STATUS' || fail "the manual page has no exit status"
grep -q "GNU GENERAL PUBLIC LICENSE" "$prefix/share/doc/kalvento/COPYING" || fail "COPYING is not the GPL"
head -n 1 "$prefix/share/doc/kalvento/copyright" |
  grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "the copyright file is not machine-readable"

cmake --install "$build" --prefix "$loopback" >/dev/null
# Installing keeps file times to the second and skips a file of the same time:
# the two programs are often linked within one second.
rm "$loopback/bin/kalvento"
cmake --install "$build" --prefix "$loopback" --component loopback_test >/dev/null
cmp -s "$prefix/bin/kalvento" "$loopback/bin/kalvento" &&
  fail "the loopback prefix holds the normal build"
echo "1 passed, 0 failed"
