#!/usr/bin/env bash
# The installed program carries every picture of resources/Pictures.cmake, at
# 1x and 2x, compiled in: it needs no data folder beside it.
# Usage: pictures_in_binary.sh INSTALLED_PROGRAM PICTURES_CMAKE APP_ID
set -euo pipefail
program=$1 pictures=$2 id=$3
prefix=/example/orvik/Kalvento/pictures

wanted=$(sed -n 's/^[[:space:]]*kalvento_picture([^ ]* \([^ ]*\) .*/\1/p' "$pictures" |
  while read -r name; do printf '%s/%s.png\n%s/%s@2x.png\n' "$prefix" "$name" "$prefix" "$name"; done |
  LC_ALL=C sort)
[ -n "$wanted" ] || { echo "FAIL: no picture found in $pictures" >&2; exit 1; }
actual=$(gresource list "$program" | grep "^$prefix/" | LC_ALL=C sort)
if [ "$actual" != "$wanted" ]; then
  echo "FAIL: the installed program's pictures differ from $pictures:" >&2
  diff <(echo "$wanted") <(echo "$actual") >&2 || true
  exit 1
fi
# The pictures are real PNGs, not empty entries.
for f in $wanted; do
  [ "$(gresource extract "$program" "$f" | head -c 4 | od -An -tx1 | tr -d ' \n')" = "89504e47" ] ||
    { echo "FAIL: $f is no PNG" >&2; exit 1; }
done

# Beside them, the application's icon in the icon theme's sizes, where GTK's
# icon theme looks for it under the application's resource path.
for size in 16 48 256; do
  icon=/${id//.//}/icons/${size}x${size}/apps/$id.png
  [ "$(gresource extract "$program" "$icon" 2>/dev/null | head -c 4 | od -An -tx1 | tr -d ' \n')" = "89504e47" ] ||
    { echo "FAIL: $icon is not compiled in" >&2; exit 1; }
done
echo "1 passed, 0 failed"
