#!/usr/bin/env bash
# The installed program, started as the desktop starts it: the command of the
# installed desktop file, found on PATH in the prefix's bin, with a fresh
# HOME. Its window appears under the application ID and the window class the
# desktop file names, and the Disclaimer tab's copy icon shows the picture
# compiled into the program.
# Usage: program_starts.sh PREFIX APP_ID COPY_ICON_SVG
set -euo pipefail
source "$(dirname "$0")/../testing/own_display_and_bus.sh"
prefix=$1 id=$2 icon_svg=$3
desktop="$prefix/share/applications/$id.desktop"

work=$(mktemp -d /tmp/kalvento-install-XXXXXX)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

key() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
command=$(key Exec)
[ -n "$command" ] || fail "no Exec line in $desktop"
export PATH="$prefix/bin:$PATH"
[ "$(command -v "$(key TryExec)")" = "$prefix/bin/kalvento" ] || fail "TryExec does not find bin/kalvento"

# The command has no field codes and no arguments to quote: the program reads none.
HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
  XDG_CACHE_HOME="$work/home/cache" $command >"$work/log" 2>&1 &
pid=$!

window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --onlyvisible --name '^Kalvento$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/log")"
  sleep 0.1
done
[ -n "$window" ] || fail "no visible window named Kalvento within 10 s"

# The desktop matches the window to its desktop file by these two.
[ "$(xprop -id "$window" _GTK_APPLICATION_ID)" = "_GTK_APPLICATION_ID(UTF8_STRING) = \"$id\"" ] ||
  fail "application ID: $(xprop -id "$window" _GTK_APPLICATION_ID)"
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
[ "$wm_class" = "$(key StartupWMClass)" ] || fail "window class '$wm_class' is not StartupWMClass"

# The copy icon: 32 x 32 at 72 px from the right and 270 px from the bottom
# of the window. It must match the icon's own drawing on the page background;
# without the compiled-in pictures the place stays empty.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key ctrl+Next
eval "$(xdotool getwindowgeometry --shell "$window")"
x=$((WIDTH - 72)) y=$((HEIGHT - 270))
rsvg-convert -w 32 -h 32 -o "$work/icon.png" "$icon_svg"
error=1
for _ in $(seq 1 30); do
  sleep 0.2
  import -window "$window" "$work/shot.png"
  background=$(convert "$work/shot.png" -format "%[pixel:p{$((x - 8)),$((y - 8))}]" info:)
  convert "$work/icon.png" -background "$background" -flatten "$work/expected.png"
  convert "$work/shot.png" -crop "32x32+$x+$y" +repage "$work/shown.png"
  # RMSE normalised to 0..1; a blank square gives about 0.36.
  error=$({ compare -metric RMSE "$work/shown.png" "$work/expected.png" null: 2>&1 || true; } |
    sed -n 's/.*(\(.*\))/\1/p')
  awk -v e="$error" 'BEGIN { exit !(e < 0.05) }' && break
done
awk -v e="$error" 'BEGIN { exit !(e < 0.05) }' ||
  fail "the copy icon is not shown (difference $error)"
echo "1 passed, 0 failed"
