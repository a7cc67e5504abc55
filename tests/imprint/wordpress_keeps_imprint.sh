#!/usr/bin/env bash
# Feeds the copied HTML of two imprints, each in German and English, through
# WordPress's own filter for post content (wp_kses_post, from Debian's
# wordpress package): a provider with every detail given, and a record of what
# users type that HTML would read otherwise (addresses in angle brackets, a
# comment, a script, "&", a bold word, a multi-line paste). It expects the
# published page to show what was copied: every tag and the link kept, and
# each character reference of the e-mail address still read as its character;
# and the page to read as Kalvento's preview. (WordPress may spell a reference
# otherwise, "&#097;" for "&#97;", and "&" as "&amp;": a browser reads them
# alike, so both sides are compared as a browser decodes them.)
# Usage: wordpress_keeps_imprint.sh PRINT_IMPRINT_HTML
set -uo pipefail
printer=$1
here=$(cd "$(dirname "$0")" && pwd)
skip=77

kses=""
for candidate in /usr/share/wordpress/wp-includes/kses.php \
                 /usr/local/share/kalvento-tests/wordpress/wp-includes/kses.php; do
  [ -r "$candidate" ] && { kses=$candidate; break; }
done
if ! command -v php >/dev/null; then
  echo "SKIP: php-cli is not installed (scripts/install-deps installs it)"; exit $skip
fi
if [ -z "$kses" ]; then
  echo "SKIP: WordPress's kses.php is absent (scripts/install-deps takes it from Debian's wordpress package)"
  exit $skip
fi

filter() { php "$here/wp_kses_post.php" "$kses"; }
# Character references and entities decoded as HTML5 does (a browser), tags left.
shown() { python3 -c 'import html, sys; sys.stdout.write(html.unescape(sys.stdin.read()))'; }
fail() { echo "FAIL: $*"; exit 1; }

# The filter is WordPress's own: references without ";" are what it breaks,
# and the comparison sees it.
old='Mail: &#105&#110'
broken=$(printf '%s' "$old" | filter) || fail "php could not run $kses"
[ "$broken" = 'Mail: &amp;#105&amp;#110' ] || fail "unexpected filter: $broken"
[ "$(printf '%s' "$broken" | shown)" != "$(printf '%s' "$old" | shown)" ] ||
  fail "the comparison cannot tell a broken address"

html=$("$printer") || fail "$printer failed"
[ "$(printf '%s\n' "$html" | wc -l)" -eq 4 ] || fail "expected four imprints: $html"
number=0
while IFS= read -r imprint; do
  if [ "$number" -lt 2 ]; then  # the provider with every detail
    [[ "$imprint" == *'&#107;&#97;&#110;'* ]] || fail "no e-mail references in: $imprint"
    [[ "$imprint" == *'<a href="https://example.com/datenschutz?lang=de&amp;v=2">'* ]] ||
      fail "no privacy link in: $imprint"
  fi
  kept=$(printf '%s' "$imprint" | filter) || fail "php failed"
  copied_shows=$(printf '%s' "$imprint" | shown)
  kept_shows=$(printf '%s' "$kept" | shown)
  if [ "$kept_shows" != "$copied_shows" ]; then
    diff <(printf '%s\n' "$copied_shows" | sed 's/<br>/<br>\n/g') \
         <(printf '%s\n' "$kept_shows" | sed 's/<br>/<br>\n/g')
    fail "WordPress changed imprint $number (above: what was copied, then what it kept)"
  fi
  printf '%s' "$kept" | "$printer" --reads-as-preview "$number" ||
    fail "imprint $number does not read as the preview after WordPress's filter"
  number=$((number + 1))
done <<< "$html"
version=$(sed -n "s/^\$wp_version = '\(.*\)';/\1/p" "$(dirname "$kses")/version.php" 2>/dev/null)
echo "WordPress ${version:-(version unknown)} keeps the four imprints as copied and as previewed"
