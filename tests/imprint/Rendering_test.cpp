/*
 * Tests renderImprint on the built-in German and English templates, in preview and copy modes.
 * Preview output keeps the template's newlines and leaves the placeholders of empty fields
 * visible, except the mail, which is emptied. Copy output turns line breaks into <br>, writes the
 * mail as decimal character references per code point, keeps inline formatting and escapes a lone
 * &. Rendering must not alter the template strings themselves.
 */
#include <gtest/gtest.h>

#include "imprint/Rendering.h"
#include "imprint/Templates.h"
#include "imprint/TypicalRecord.h"

using imprint::FieldTexts;
using imprint::RenderMode;
using testing_imprint::with;

namespace {

// Replaces only the first occurrence. from must be present: find would return npos, and
// std::string::replace throws out_of_range for a position past the end.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// Searches again from the start after each replacement, which ends because "<br>" holds no
// newline. For example, "a\n\nb" becomes "a<br><br>b".
std::string allBreaksAsBr(std::string text) {
  for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n'))
    text.replace(at, 1, "<br>");
  return text;
}

// With no fields, the preview equals the template with only the mail placeholder removed. The
// label differs per language, "Mail: " against "Email: ".
TEST(Rendering, PreviewKeepsEmptyFieldsPlaceholdersButDropsTheMail) {
  const std::string& en = imprint::englishTemplate();
  const std::string& de = imprint::germanTemplate();
  EXPECT_EQ(imprint::renderImprint(imprint::ImprintLanguage::English, {}, RenderMode::Preview),
            replaced(en, "Mail: #CONTACT_EMAIL#", "Mail: "));
  EXPECT_EQ(imprint::renderImprint(imprint::ImprintLanguage::German, {}, RenderMode::Preview),
            replaced(de, "Email: #CONTACT_EMAIL#", "Email: "));
  // The HTML is the template's fixed lines alone, on one line.
  const std::string html =
      imprint::renderImprint(imprint::ImprintLanguage::English, {}, RenderMode::Copy);
  // In copy mode, even with every field empty, no '#' may remain, so every placeholder is dropped.
  // The output is also one line: the heading's blank lines become consecutive <br>.
  EXPECT_TRUE(html.starts_with(allBreaksAsBr("Imprint\n\nAccording to § 5 DDG\n\n"))) << html;
  EXPECT_EQ(html.find('#'), std::string::npos) << html;
  EXPECT_EQ(html.find('\n'), std::string::npos);
}

struct LineCase {
  const char* name;
  FieldTexts fields;
  RenderMode mode;
  std::string expectedPiece;
};

// Each case expects its piece somewhere in the English output. The mail is encoded per code point,
// not per byte: ü becomes &#252; and 😀 becomes &#128512;. In the placeholder case, the expected
// piece holds "Berlin GmbH" on the company line while the ZIP line still reads "#ZIP# #CITY#".
TEST(Rendering, PlacesFieldTextsAsPublished) {
  const LineCase cases[] = {
      {"mail obfuscated", with({{imprint::Email, "abc"}}), RenderMode::Copy,
       "<br>Mail: &#97;&#98;&#99;<br>"},
      {"mail plain in preview", with({{imprint::Email, "abc"}}), RenderMode::Preview,
       "\nMail: abc\n"},
      {"code point, not bytes", with({{imprint::Email, "ü@x.de"}}), RenderMode::Copy,
       "Mail: &#252;&#64;&#120;&#46;&#100;&#101;<br>"},
      {"beyond the basic plane", with({{imprint::Email, "😀"}}), RenderMode::Copy,
       "Mail: &#128512;<br>"},
      {"first name alone", with({{imprint::FirstName, "Max"}}), RenderMode::Preview,
       "\nMax #FULLNAME#\n"},
      {"formatting kept, a lone & as text", with({{imprint::Company, "<b>Acme</b> & Co"}}),
       RenderMode::Copy, "<br><b>Acme</b> &amp; Co<br>"},
      {"the preview shows what the page shows", with({{imprint::Company, "<b>Acme</b> &amp; Co"}}),
       RenderMode::Preview, "\nAcme & Co\n"},
      {"placeholder in a field",
       with({{imprint::Company, "#CITY# GmbH"}, {imprint::City, "Berlin"}}), RenderMode::Preview,
       "\nBerlin GmbH\n#FIRSTNAME# #FULLNAME#\n#STREET#\t\n#ZIP# #CITY#\n"},
      {"trailing spaces of the template stay", with({{imprint::Consulting, "Jan"}}),
       RenderMode::Preview, "\nProject consulting: Jan       \n"},
      {"every field", with({{imprint::Street, "Hauptstr. 1"}, {imprint::ZIP, "10115"},
                            {imprint::Phone, "+49 30 1"}, {imprint::Hosting, "Host AG"}}),
       RenderMode::Preview, "\nHauptstr. 1\t\n10115 #CITY#\n"},
  };
  for (const auto& c : cases) {
    const std::string out =
        imprint::renderImprint(imprint::ImprintLanguage::English, c.fields, c.mode);
    EXPECT_NE(out.find(c.expectedPiece), std::string::npos) << c.name << "\n" << out;
  }
}

// A render that fills the city must leave germanTemplate() equal to the copy taken before it.
TEST(Rendering, LeavesTheTemplateItselfUnchanged) {
  const std::string before = imprint::germanTemplate();
  imprint::renderImprint(imprint::ImprintLanguage::German, with({{imprint::City, "Köln"}}),
                         RenderMode::Copy);
  EXPECT_EQ(imprint::germanTemplate(), before);
}

// Each character becomes "&#" plus its decimal code point plus ";", and an empty address yields an
// empty string.
TEST(Rendering, ObfuscatesEveryCharacterAsAReferenceEndingInASemicolon) {
  EXPECT_EQ(imprint::obfuscateAddress("abc"), "&#97;&#98;&#99;");
  EXPECT_EQ(imprint::obfuscateAddress(""), "");
  EXPECT_EQ(imprint::obfuscateAddress("ü"), "&#252;");
}

}  // namespace
