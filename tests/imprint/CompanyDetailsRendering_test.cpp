// The company details in the rendered imprint: one line each after the
// hosting line, and nothing at all when they are empty.
#include <gtest/gtest.h>

#include "imprint/Rendering.h"
#include "imprint/Templates.h"
#include "imprint/TypicalRecord.h"

using imprint::CompanyDetailTexts;
using imprint::RenderMode;
using testing_imprint::typicalRecord;
using testing_imprint::with;

namespace {

// Replaces only the first occurrence. If from is missing, the ASSERT fails the test and returns
// with text unchanged.
void replace(std::string& text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// Every "\n" becomes "<br>". Restarting the search from the front is fine because the replacement
// contains no line break.
std::string breaksAsBr(std::string text) {
  for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n'))
    text.replace(at, 1, "<br>");
  return text;
}

// The typical record rendered as the program rendered it before company
// details existed, built here by hand from the template.
std::string withoutDetails(const std::string& templ, RenderMode mode) {
  std::string text = templ;
  // The expected output holds only if these values are the ones typicalRecord() supplies for the
  // same placeholders.
  const std::pair<const char*, const char*> filled[] = {
      {"#COMPANY#", "Muster GmbH"},
      {"#FIRSTNAME#", "Erika"},
      {"#FULLNAME#", "Mustermann"},
      {"#STREET#", "Musterstraße 12"},
      {"#ZIP#", "12345"},
      {"#CITY#", "Musterstadt"},
      {"#COUNTRY#", "Deutschland"},
      {"#PHONENUMBER#", "+49 30 1"},
      {"#CONSULTING#", "Webberatung KG"},
      {"#HOSTER#", "Hosting AG"},
  };
  for (const auto& [placeholder, value] : filled) replace(text, placeholder, value);
  // Copy mode expects the contact address as numeric character references, while Preview shows the
  // same two characters as plain text.
  replace(text, "#CONTACT_EMAIL#", mode == RenderMode::Copy ? "&#97;&#98;" : "ab");
  // Line breaks are converted only after every placeholder is filled, so breaks inside filled
  // values become "<br>" too.
  return mode == RenderMode::Copy ? breaksAsBr(text) : text;
}

struct CompanyTemplateCase {
  const char* name;
  imprint::ImprintLanguage language;
  const std::string& templ;
};
const CompanyTemplateCase kCompanyTemplates[] = {
    {"German", imprint::ImprintLanguage::German, imprint::germanTemplate()},
    {"English", imprint::ImprintLanguage::English, imprint::englishTemplate()}};
// Preview produces text with line breaks, and Copy produces the HTML form with "<br>".
const RenderMode kModes[] = {RenderMode::Preview, RenderMode::Copy};

// Empty company details must leave the output byte for byte as the hand-built rendering.
TEST(CompanyDetailsRendering, AllEmptyRendersExactlyAsBefore) {
  for (const auto& language : kCompanyTemplates) {
    for (RenderMode mode : kModes) {
      SCOPED_TRACE(std::string(language.name) + (mode == RenderMode::Copy ? " HTML" : " text"));
      EXPECT_EQ(
          imprint::renderImprint(language.language, typicalRecord(), CompanyDetailTexts{}, mode),
          withoutDetails(language.templ, mode));
    }
  }
}

struct DetailCase {
  const char* name;
  CompanyDetailTexts details;
  // The expected text starts with "\n" because each detail begins a line of its own after the
  // hosting line.
  std::string germanLines;  // what follows the hosting line, line breaks as "\n"
  std::string englishLines;
};

TEST(CompanyDetailsRendering, EachGivenDetailAddsItsLineAfterTheHostingLine) {
  // The cases show that court and number share one line joined by " · ". A VAT ID starting with
  // "DE" or "de", even with blanks, gets the § 27a UStG reference, while the Austrian and Swiss
  // ones do not. Details always appear in a fixed order whatever order they are given in, and
  // placeholders typed into a detail stay as typed.
  const DetailCase cases[] = {
      {"represented by", with({{imprint::Representatives, "Erika Mustermann"}}),
       "\nVertreten durch: Erika Mustermann", "\nRepresented by: Erika Mustermann"},
      {"court and number",
       with({{imprint::RegisterCourt, "Amtsgericht Berlin"},
             {imprint::RegisterNumber, "HRB 12345"}}),
       "\nRegistergericht: Amtsgericht Berlin · Registernummer: HRB 12345",
       "\nRegister court: Amtsgericht Berlin · Register number: HRB 12345"},
      {"court without number", with({{imprint::RegisterCourt, "Amtsgericht Berlin"}}),
       "\nRegistergericht: Amtsgericht Berlin", "\nRegister court: Amtsgericht Berlin"},
      {"number without court", with({{imprint::RegisterNumber, "HRB 12345"}}),
       "\nRegisternummer: HRB 12345", "\nRegister number: HRB 12345"},
      {"VAT ID", with({{imprint::VatId, "DE123456789"}}),
       "\nUmsatzsteuer-Identifikationsnummer gemäß § 27a UStG: DE123456789",
       "\nVAT identification number according to § 27a UStG: DE123456789"},
      {"German VAT ID as typed", with({{imprint::VatId, "de 123 456 789"}}),
       "\nUmsatzsteuer-Identifikationsnummer gemäß § 27a UStG: de 123 456 789",
       "\nVAT identification number according to § 27a UStG: de 123 456 789"},
      {"Austrian VAT ID", with({{imprint::VatId, "ATU12345678"}}),
       "\nUmsatzsteuer-Identifikationsnummer: ATU12345678",
       "\nVAT identification number: ATU12345678"},
      {"Swiss VAT number", with({{imprint::VatId, "CHE-123.456.789 MWST"}}),
       "\nUmsatzsteuer-Identifikationsnummer: CHE-123.456.789 MWST",
       "\nVAT identification number: CHE-123.456.789 MWST"},
      {"supervisory authority", with({{imprint::SupervisoryAuthority, "Landratsamt"}}),
       "\nZuständige Aufsichtsbehörde: Landratsamt", "\nSupervisory authority: Landratsamt"},
      {"responsible", with({{imprint::Responsible, "Erika Mustermann, Musterstr. 1"}}),
       "\nVerantwortlich für den Inhalt nach § 18 Abs. 2 MStV: Erika Mustermann, Musterstr. 1",
       "\nResponsible for content under § 18 (2) MStV: Erika Mustermann, Musterstr. 1"},
      {"all six in their order",
       with({{imprint::Responsible, "F"},
             {imprint::SupervisoryAuthority, "E"},
             {imprint::VatId, "DE1"},
             {imprint::RegisterNumber, "C"},
             {imprint::RegisterCourt, "B"},
             {imprint::Representatives, "A"}}),
       "\nVertreten durch: A\nRegistergericht: B · Registernummer: C"
       "\nUmsatzsteuer-Identifikationsnummer gemäß § 27a UStG: DE1"
       "\nZuständige Aufsichtsbehörde: E"
       "\nVerantwortlich für den Inhalt nach § 18 Abs. 2 MStV: F",
       "\nRepresented by: A\nRegister court: B · Register number: C"
       "\nVAT identification number according to § 27a UStG: DE1"
       "\nSupervisory authority: E\nResponsible for content under § 18 (2) MStV: F"},
      {"placeholders kept as typed", with({{imprint::Representatives, "Erika #CITY#"}}),
       "\nVertreten durch: Erika #CITY#", "\nRepresented by: Erika #CITY#"},
  };
  for (const auto& c : cases) {
    for (const auto& language : kCompanyTemplates) {
      const std::string& lines =
          language.language == imprint::ImprintLanguage::German ? c.germanLines : c.englishLines;
      SCOPED_TRACE(std::string(c.name) + ", " + language.name);
      for (RenderMode mode : kModes) {
        // Builds each expectation from the no-details rendering, so only the inserted lines can
        // differ.
        std::string expected = withoutDetails(language.templ, mode);
        // In Copy mode the added lines are HTML as well, so their line breaks become "<br>".
        const std::string added = mode == RenderMode::Copy ? breaksAsBr(lines) : lines;
        const std::string hostingLine = "Hosting: Hosting AG";
        // Inserts right after the first hosting line, where renderImprint must place the details.
        expected.insert(expected.find(hostingLine) + hostingLine.size(), added);
        EXPECT_EQ(imprint::renderImprint(language.language, typicalRecord(), c.details, mode),
                  expected);
      }
    }
  }
}

TEST(CompanyDetailsRendering, FollowTheHostingLineWhereverFieldTextsMoveIt) {
  // Field texts longer and shorter than their placeholders, and one that
  // holds the hosting placeholder itself: the details still follow the
  // template's hosting line.
  imprint::FieldTexts fields;
  // The company line receives the "#HOSTER#" placeholder itself.
  fields[imprint::Company] = "#HOSTER#";
  // A 500-character street and a one-character ZIP shift every later offset in opposite
  // directions.
  fields[imprint::Street] = std::string(500, 's');
  fields[imprint::ZIP] = "1";
  // The hosting value fills the first "#HOSTER#", which is now the copy in the company line, so
  // the template's own hosting line keeps its placeholder.
  fields[imprint::Hosting] = "H";  // replaces the copy in the company line
  const std::string out =
      imprint::renderImprint(imprint::ImprintLanguage::English, fields,
                             with({{imprint::VatId, "DE123456789"}}), RenderMode::Preview);
  EXPECT_TRUE(out.starts_with("Imprint\n\nAccording to § 5 DDG\n\n"));
  // Fields left unset, such as the first name, keep their placeholders in the output.
  EXPECT_NE(out.find(":\n\nH\n#FIRSTNAME#"), std::string::npos) << out;
  // The VAT ID line still follows the template's hosting line, even though that line still shows
  // "#HOSTER#".
  EXPECT_NE(out.find("\nHosting: #HOSTER#\nVAT identification number according to § 27a UStG: "
                     "DE123456789\n\n\nPrivacy Policy\n"),
            std::string::npos)
      << out;

  // A template without a hosting line gets them at its end.
  EXPECT_EQ(imprint::renderImprint({"Nothing hosted", imprint::ImprintLanguage::English}, {},
                                   with({{imprint::Representatives, "A"}}), RenderMode::Copy),
            "Nothing hosted<br>Represented by: A");
}

}  // namespace
