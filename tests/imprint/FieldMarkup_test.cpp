// A field's text as published: inline formatting kept, everything else as
// the letters typed, no control characters.
#include "imprint/FieldMarkup.h"

#include <gtest/gtest.h>

namespace {

// One typed text with two expectations that must agree: the markup that is published and the text
// a reader sees with tags removed and references resolved.
struct Case {
  const char* name;
  // Raw bytes as typed. A std::string is used so that the NUL case, built with an explicit length
  // of 5, keeps its NUL.
  std::string typed;
  std::string html;   // as copied
  std::string shown;  // what the page and the preview show
};

// A small set of plain inline tags survives, with letter case and spacing normalised. An <a>
// survives only with a single quoted href, where single quotes become double quotes. Any tag with
// another attribute is escaped whole, as is an unquoted href, a mistyped name such as "<bx>" and
// every other element.
TEST(FieldMarkup, KeepsInlineFormattingAndPublishesEverythingElseAsText) {
  // Unbalanced nesting is resolved on a stack. In "<b><i>x</b></i>" the stray "</b>" is escaped,
  // "</i>" closes i, and b is closed at the end. Tags left open are closed in reverse order. A
  // nested <a> is escaped, so the first "</a>" closes the outer link and the second "</a>" is
  // escaped. For '&', a reference stays one only if it has a semicolon and a known name, or a
  // number that is in range and is neither a control character nor a surrogate. Every CR, LF or
  // CRLF and every tab becomes a single space, and other controls, including NUL, DEL and the C1
  // range, are removed.
  const Case cases[] = {
      // What a user types, and what a browser or WordPress would have taken for markup.
      {"address in angle brackets", "Beratung <beratung@acme.example>",
       "Beratung &lt;beratung@acme.example&gt;", "Beratung <beratung@acme.example>"},
      {"web address in angle brackets", "Schlichtungsstelle, <https://schlichtung.example/>",
       "Schlichtungsstelle, &lt;https://schlichtung.example/&gt;",
       "Schlichtungsstelle, <https://schlichtung.example/>"},
      {"comment", "Host AG <!-- intern", "Host AG &lt;!-- intern", "Host AG <!-- intern"},
      {"script", "<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;",
       "<script>alert(1)</script>"},
      {"img with an event", "<img src=x onerror=alert(1)>", "&lt;img src=x onerror=alert(1)&gt;",
       "<img src=x onerror=alert(1)>"},
      {"svg with an event", "<svg onload=alert(1)>", "&lt;svg onload=alert(1)&gt;",
       "<svg onload=alert(1)>"},
      {"style, iframe, form", "<style>a{}</style><iframe><form>",
       "&lt;style&gt;a{}&lt;/style&gt;&lt;iframe&gt;&lt;form&gt;",
       "<style>a{}</style><iframe><form>"},
      {"kept tag with an attribute", "<b onclick=\"x()\">Acme</b>",
       "&lt;b onclick=\"x()\"&gt;Acme&lt;/b&gt;", "<b onclick=\"x()\">Acme</b>"},
      {"javascript link", "<a href=\"javascript:alert(1)\">x</a>",
       "&lt;a href=\"javascript:alert(1)\"&gt;x&lt;/a&gt;",
       "<a href=\"javascript:alert(1)\">x</a>"},
      {"link with a second attribute", "<a href=\"https://acme.example\" target=\"_top\">x</a>",
       "&lt;a href=\"https://acme.example\" target=\"_top\"&gt;x&lt;/a&gt;",
       "<a href=\"https://acme.example\" target=\"_top\">x</a>"},
      {"unquoted link address", "<a href=https://acme.example>x</a>",
       "&lt;a href=https://acme.example&gt;x&lt;/a&gt;", "<a href=https://acme.example>x</a>"},
      {"placeholder in a link", "<a href=\"https://acme.example/#CITY#\">x</a>",
       "&lt;a href=\"https://acme.example/#CITY#\"&gt;x&lt;/a&gt;",
       "<a href=\"https://acme.example/#CITY#\">x</a>"},
      {"less than", "a < b", "a &lt; b", "a < b"},
      {"greater than", "a > b", "a &gt; b", "a > b"},
      {"not a tag name", "<bx>y</bx> <b1>", "&lt;bx&gt;y&lt;/bx&gt; &lt;b1&gt;", "<bx>y</bx> <b1>"},

      // Inline formatting, written in its plain form.
      {"bold word", "<b>Acme</b> GmbH", "<b>Acme</b> GmbH", "Acme GmbH"},
      {"every kept tag", "<strong>s</strong><i>i</i><em>e</em><u>u</u>H<sub>2</sub>O m<sup>2</sup>",
       "<strong>s</strong><i>i</i><em>e</em><u>u</u>H<sub>2</sub>O m<sup>2</sup>", "sieuH2O m2"},
      {"letter case and spaces", "<B>x</B > <Em >y</eM>", "<b>x</b> <em>y</em>", "x y"},
      {"line breaks", "a<br>b<BR/>c<br />d", "a<br>b<br>c<br>d", "a\nb\nc\nd"},
      {"web link", "<a href=\"https://acme.example/?a=1&b=2\">Acme</a>",
       "<a href=\"https://acme.example/?a=1&amp;b=2\">Acme</a>", "Acme"},
      {"mail link", "<A HREF='mailto:info@acme.example'>mail</A>",
       "<a href=\"mailto:info@acme.example\">mail</a>", "mail"},
      {"formatting left open", "<b><i>Acme", "<b><i>Acme</i></b>", "Acme"},
      {"closing out of order", "<b><i>x</b></i>", "<b><i>x&lt;/b&gt;</i></b>", "x</b>"},
      {"closing what was never open", "x</b>", "x&lt;/b&gt;", "x</b>"},
      {"link in a link", "<a href=\"https://a.example\"><a href=\"https://b.example\">x</a></a>",
       "<a href=\"https://a.example\">&lt;a href=\"https://b.example\"&gt;x</a>&lt;/a&gt;",
       "<a href=\"https://b.example\">x</a>"},

      // "&": a well-formed character reference stays one, any other "&" is text.
      {"lone ampersand", "Müller & Söhne", "Müller &amp; Söhne", "Müller & Söhne"},
      {"ampersand at the end", "A &", "A &amp;", "A &"},
      {"entity typed", "Erika &amp; Max", "Erika &amp; Max", "Erika & Max"},
      {"named entities", "&auml;&nbsp;&euro;&hellip;", "&auml;&nbsp;&euro;&hellip;", "ä\u00a0€…"},
      {"numeric references", "&#228;&#xE4;&#X1F600;", "&#228;&#xE4;&#X1F600;", "ää😀"},
      {"unknown name", "&foo; &AMP;", "&amp;foo; &amp;AMP;", "&foo; &AMP;"},
      {"no semicolon", "&copy 2024 &#228", "&amp;copy 2024 &amp;#228", "&copy 2024 &#228"},
      {"control character by reference", "&#1;&#13;&#x9;&#127;&#128;",
       "&amp;#1;&amp;#13;&amp;#x9;&amp;#127;&amp;#128;", "&#1;&#13;&#x9;&#127;&#128;"},
      {"beyond Unicode", "&#1114112;&#x110000;&#12345678;",
       "&amp;#1114112;&amp;#x110000;&amp;#12345678;", "&#1114112;&#x110000;&#12345678;"},
      {"surrogate", "&#xD800;", "&amp;#xD800;", "&#xD800;"},

      // Control characters.
      {"multi-line paste", "+49 30 1\r\n+49 30 2\n+49 30 3\r", "+49 30 1 +49 30 2 +49 30 3 ",
       "+49 30 1 +49 30 2 +49 30 3 "},
      {"tab", "Acme\tGmbH", "Acme GmbH", "Acme GmbH"},
      {"other controls", "A\001c\033m\177e\302\205\302\237", "Acme", "Acme"},  // C1: U+0085, U+009F
      {"NUL", std::string("Ac\0me", 5), "Acme", "Acme"},
  };
  // Both functions run on the same input, so the published markup and the shown text cannot drift
  // apart.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(imprint::fieldHtml(c.typed), c.html);
    EXPECT_EQ(imprint::fieldShownText(c.typed), c.shown);
  }
}

// In UTF-8 the no-break space, "§" and "¿" start with the same 0xC2 byte as the C1 controls, but
// their second byte is above 0x9F. A filter that looked only at the first byte would delete them.
TEST(FieldMarkup, LeavesCharactersBeyondTheControlsAlone) {
  // Two-byte characters that share the C1 controls' lead byte, and the
  // separators that are not control characters.
  const std::string text = "\u00a0\u00a7\u00bf ä € \u2028 😀";
  // The control filter on its own must return the text unchanged.
  EXPECT_EQ(imprint::withoutControlCharacters(text), text);
  // fieldHtml must also return the text unchanged, so none of these characters is escaped or
  // written as a reference.
  EXPECT_EQ(imprint::fieldHtml(text), text);
}

}  // namespace
