// The copied HTML as a browser reads it: it shows what the preview shows,
// whatever a field holds, and nothing a user typed runs as markup.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "imprint/PageText.h"
#include "imprint/Rendering.h"
#include "imprint/Templates.h"
#include "imprint/TypicalRecord.h"

using imprint::RenderMode;
using testing_imprint::asLaidOut;
using testing_imprint::readPage;

namespace {

constexpr imprint::ImprintLanguage kImprintLanguages[] = {imprint::ImprintLanguage::German,
                                                   imprint::ImprintLanguage::English};

// What users type that HTML reads otherwise, and inline formatting.
const std::pair<const char*, const char*> kTypedTexts[] = {
    {"address in angle brackets", "Beratung <beratung@acme.example>"},
    {"web address in angle brackets", "Schlichtungsstelle, <https://schlichtung.example/>"},
    {"comment", "Host AG <!--"},
    {"script", "<script>alert(1)</script>"},
    {"img", "<img src=x onerror=alert(1)>"},
    {"svg", "<svg onload=alert(1)>"},
    {"multi-line paste", "+49 30 1\r\n+49 30 2\x01\t3"},
    {"bold word", "<b>Acme</b> GmbH"},
    {"ampersand", "Müller & Söhne"},
    {"less than", "a < b"},
    {"entity typed", "Erika &amp; Max"},
    {"lone ampersand", "&"},
    {"links",
     "<a href=\"https://acme.example/?a=1&b=2\">Acme</a> <a href='mailto:i@acme.example'>i</a>"},
    {"javascript link", "<a href=\"javascript:alert(1)\">x</a>"},
    {"formatting left open, closing never opened", "x</b> <i>open <sup>2"},
};

// Every typed text of the company details that reaches the imprint.
constexpr imprint::CompanyDetail kTypedDetails[] = {
    imprint::Representatives,
    imprint::RegisterCourt,
    imprint::RegisterNumber,
    imprint::VatId,
    imprint::SupervisoryAuthority,
    imprint::Responsible,
    imprint::PrivacyUrl,
    imprint::LegalForm,
    imprint::RegisterType,
    imprint::ShareCapital,
    imprint::BusinessId,
    imprint::ProfessionTitle,
    imprint::ProfessionState,
    imprint::Chamber,
    imprint::ProfessionRules,
    imprint::ProfessionRulesUrl,
    imprint::Insurer,
    imprint::InsuranceScope,
    imprint::DisputeBoard,
    imprint::OutstandingContributions,
};

// A control character other than a tab, which only the templates hold.
bool isControlCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t') || byte == 0x7f;
}

// The markup the page may hold: the kept formatting, and links to web pages
// and mail addresses with no other attribute. No comment, no other element,
// no other attribute.
bool isKeptMarkup(const std::string& markup) {
  static const std::set<std::string> kFormatting{"b", "strong", "i", "em", "u", "sub", "sup", "br"};
  if (kFormatting.contains(markup)) return true;
  const bool link = markup.starts_with("a href=https://") || markup.starts_with("a href=http://") ||
                    markup.starts_with("a href=mailto:");
  return link && std::count(markup.begin(), markup.end(), ' ') == 1;
}

// The page of the copied HTML reads as the preview; the HTML holds no
// control character and only the kept markup.
void expectPublishedAsPreviewed(const imprint::FieldTexts& fields,
                                const imprint::CompanyDetailTexts& details) {
  for (const auto language : kImprintLanguages) {
    SCOPED_TRACE(language == imprint::ImprintLanguage::German ? "German" : "English");
    const std::string preview =
        imprint::renderImprint(language, fields, details, RenderMode::Preview);
    const std::string html = imprint::renderImprint(language, fields, details, RenderMode::Copy);
    const testing_imprint::Page page = readPage(html);
    EXPECT_EQ(asLaidOut(page.text), asLaidOut(preview)) << html;
    EXPECT_TRUE(std::none_of(html.begin(), html.end(), isControlCharacter)) << html;
    const imprint::ImprintTemplate templ(language);
    EXPECT_EQ(std::count(html.begin(), html.end(), '\t'),
              std::count(templ.text.begin(), templ.text.end(), '\t'))
        << html;
    for (const std::string& markup : page.markup)
      EXPECT_TRUE(isKeptMarkup(markup)) << markup << " in " << html;
  }
}

TEST(PublishedImprint, EveryTypedTextReadsOnThePageAsInThePreview) {
  for (const auto& [name, text] : kTypedTexts) {
    SCOPED_TRACE(name);
    for (std::size_t field = 0; field < imprint::kFieldCount; ++field) {
      if (field == imprint::Email) continue;  // published as character references
      SCOPED_TRACE(imprint::kFields[field].prefKey);
      imprint::FieldTexts fields = testing_imprint::typicalRecord();
      fields[field] = text;
      expectPublishedAsPreviewed(fields, {});
    }
    for (const imprint::CompanyDetail detail : kTypedDetails) {
      SCOPED_TRACE(imprint::kCompanyDetailPrefKeys[detail]);
      imprint::CompanyDetailTexts details;
      details[detail] = text;
      details[imprint::Disputes] = "board";  // the board is named only then
      expectPublishedAsPreviewed(testing_imprint::typicalRecord(), details);
    }
  }
}

TEST(PublishedImprint, TheEmailAddressReadsAsTyped) {
  const std::string addresses[] = {"info@acme.example", "<info@acme.example>", "a&amp;b@x.de",
                                   "kanzlei@müller.de\r\n"};
  for (const std::string& address : addresses) {
    SCOPED_TRACE(address);
    imprint::FieldTexts fields = testing_imprint::typicalRecord();
    fields[imprint::Email] = address;
    expectPublishedAsPreviewed(fields, {});
  }
}

TEST(PublishedImprint, ARecordOfTypedTextsKeepsItsFormattingAndRunsNothing) {
  const auto record = testing_imprint::typedTextsRecord();
  expectPublishedAsPreviewed(record.fields, record.details);
  const std::string html = imprint::renderImprint(imprint::ImprintLanguage::English, record.fields,
                                                  record.details, RenderMode::Copy);
  const testing_imprint::Page page = readPage(html);
  // The bold word, the angle-bracketed addresses, and the whole privacy
  // paragraph after a "<!--" in the hosting field.
  EXPECT_NE(std::find(page.markup.begin(), page.markup.end(), "b"), page.markup.end()) << html;
  for (const char* shown :
       {"Müller & Söhne", "Beratung <beratung@acme.example>", "Host AG & Co <!--",
        "Schlichtungsstelle, <https://schlichtung.example/>",
        "Mustermann <script>alert(1)</script>", "<a href=\"javascript:alert(1)\">Max</a>",
        "+49 30 1 +49 30 2", "Datenschutz <https://acme.example/datenschutz>",
        "in order to deliver the website and keep it secure. Full details are given in our "
        "privacy notice: "})
    EXPECT_NE(page.text.find(shown), std::string::npos) << shown << "\n" << page.text;
  EXPECT_TRUE(page.text.ends_with("Datenschutz <https://acme.example/datenschutz> ")) << page.text;
}

}  // namespace
