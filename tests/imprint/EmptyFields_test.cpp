// Empty contact fields: left out of the published HTML, shown as
// placeholders in the preview.
#include "imprint/EmptyFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <vector>

#include "imprint/Rendering.h"
#include "imprint/Templates.h"
#include "imprint/TypicalRecord.h"

using imprint::FieldTexts;
using imprint::RenderMode;
using testing_imprint::typicalRecord;
using testing_imprint::with;

namespace {

// Starts from the typical record and empties company, consulting, hosting and phone. The published
// HTML must then drop those lines and their labels and still keep the person's name and address.
FieldTexts soleTrader() {
  FieldTexts fields = typicalRecord();
  for (auto field : {imprint::Company, imprint::Consulting, imprint::Hosting, imprint::Phone})
    fields[field].clear();
  return fields;
}

// Every separator found ends one piece, and the text after the last one is always pushed. So n
// separators give n+1 pieces: "a<br><br>b" gives "a", "", "b", and an empty text gives one empty
// piece. That empty piece is what blankLines counts.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Matches whole pieces only. A line that merely contains the text does not count.
bool holdsLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One set of field texts with the lines its copied HTML must contain verbatim.
struct ProviderCase {
  const char* name;
  FieldTexts fields;
  std::vector<std::string> exactLines;  // lines the HTML must hold as they stand
};

// The sole trader's street is expected with its trailing tab, so the test requires kept lines to
// be published without trimming.
const ProviderCase kProviders[] = {
    {"all filled", typicalRecord(), {"Muster GmbH", "Erika Mustermann", "12345 Musterstadt"}},
    {"sole trader", soleTrader(), {"Erika Mustermann", "Musterstraße 12\t", "12345 Musterstadt"}},
    {"first name only", with({{imprint::FirstName, "Erika"}}), {"Erika"}},
    {"last name only", with({{imprint::LastName, "Mustermann"}}), {"Mustermann"}},
    {"ZIP only", with({{imprint::ZIP, "12345"}}), {"12345"}},
    {"city only", with({{imprint::City, "Musterstadt"}}), {"Musterstadt"}},
};

struct LanguageCase {
  const char* name;
  imprint::ImprintLanguage language;
  // The raw template, split on line feeds only to count its own blank lines.
  const std::string& templ;
  std::vector<std::string> labels;  // the template's labels of single fields
};

const LanguageCase kLanguages[] = {
    {"German",
     imprint::ImprintLanguage::German,
     imprint::germanTemplate(),
     {"Telefon:", "Email:", "Project Consulting:", "Hosting:"}},
    {"English",
     imprint::ImprintLanguage::English,
     imprint::englishTemplate(),
     {"Phone:", "Mail:", "Project consulting:", "Hosting:"}},
};

// A blank line in the HTML is an empty piece between two adjacent "<br>", and in the template an
// empty piece between two line feeds. Equal counts mean that a removed field never leaves an empty
// line.
std::size_t blankLines(const std::vector<std::string>& lines) {
  return std::count(lines.begin(), lines.end(), "");
}

TEST(EmptyFields, ThePublishedHtmlLeavesThemOutWithoutATrace) {
  // A '#', then upper-case letters or underscores, then '#'. A match in the copy means a field
  // marker was left unfilled.
  const std::regex placeholder("#[A-Z_]+#");
  for (const auto& language : kLanguages) {
    const auto templateLines = split(language.templ, "\n");
    for (const auto& provider : kProviders) {
      SCOPED_TRACE(std::string(language.name) + ", " + provider.name);
      const std::string html =
          imprint::renderImprint(language.language, provider.fields, RenderMode::Copy);
      EXPECT_FALSE(std::regex_search(html, placeholder)) << html;
      const auto lines = split(html, "<br>");
      for (const auto& line : provider.exactLines) EXPECT_TRUE(holdsLine(lines, line)) << line;
      // A label stands only with its value after it.
      for (const auto& line : lines) {
        for (const auto& label : language.labels) {
          // Only lines that open with one of the language's single-field labels are checked.
          if (!line.starts_with(label)) continue;
          const auto value = line.substr(label.size());
          // A value of nothing but spaces and tabs makes find_first_not_of return npos. For
          // example "Phone:  " fails, because the label of an empty field survived.
          EXPECT_NE(value.find_first_not_of(" \t"), std::string::npos) << line;
        }
        // A leading space would be indentation left over from a removed part of a line.
        EXPECT_FALSE(line.starts_with(' ')) << line;
        // Lines ending in seven spaces are exempt. Every other line must have no double space, so
        // no gap is left where an empty value was joined out.
        if (!line.ends_with("       ")) EXPECT_EQ(line.find("  "), std::string::npos) << line;
      }
      // A line left out leaves no blank line behind.
      EXPECT_EQ(blankLines(lines), blankLines(templateLines)) << html;
    }
  }
}

// For each empty field except Email, the placeholder's first occurrence in the preview is expected
// as one (offset, length) span.
TEST(EmptyFields, ThePreviewShowsEachPlaceholderAndMarksItForDimming) {
  for (const auto& language : kLanguages) {
    for (const auto& provider : kProviders) {
      SCOPED_TRACE(std::string(language.name) + ", " + provider.name);
      const std::string text =
          imprint::renderImprint(language.language, provider.fields, RenderMode::Preview);
      std::vector<imprint::TextSpan> expected;
      for (const auto field : imprint::emptyFields(provider.fields)) {
        if (field == imprint::Email) continue;  // the preview shows an empty address as nothing
        const auto placeholder = imprint::kFields[field].placeholder;
        const auto at = text.find(placeholder);
        ASSERT_NE(at, std::string::npos) << placeholder;
        expected.push_back({at, placeholder.size()});
      }
      // emptyFields need not list fields in text order, so the expected spans are sorted by offset
      // to match placeholderSpans.
      std::sort(expected.begin(), expected.end(),
                [](const auto& a, const auto& b) { return a.offset < b.offset; });
      EXPECT_EQ(imprint::placeholderSpans(text, provider.fields), expected);
    }
  }
}

// The sole trader has no hosting line. The VAT line must come right after the Mail line, whose
// address is written as numeric character references. After the VAT line come three "<br>", and
// then the privacy section.
TEST(EmptyFields, CompanyDetailsFollowTheLastLineKeptWhenHostingIsEmpty) {
  imprint::CompanyDetailTexts details;
  details[imprint::VatId] = "DE123456789";
  const std::string html = imprint::renderImprint(imprint::ImprintLanguage::English, soleTrader(),
                                                  details, RenderMode::Copy);
  EXPECT_NE(html.find("<br>Mail: &#97;&#98;<br>VAT identification number according to § 27a "
                      "UStG: DE123456789<br><br><br>Privacy Policy"),
            std::string::npos)
      << html;
}

}  // namespace
