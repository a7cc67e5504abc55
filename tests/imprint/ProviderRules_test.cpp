// What each kind of provider must still fill in: every legal form with
// nothing given, with everything, and with each mandatory item left out.
#include "imprint/ProviderRules.h"

#include <gtest/gtest.h>

#include "imprint/BusinessId.h"
#include "imprint/Labels.h"
#include "imprint/TypicalRecord.h"

using imprint::CompanyDetailTexts;
using imprint::FieldTexts;
using testing_imprint::with;

namespace {

struct RuleCase {
  std::string provider;                // as the missing list names it
  CompanyDetailTexts given;            // what makes the row apply
  std::vector<std::string> mandatory;  // the labels missing when nothing else is given
};

CompanyDetailTexts legalForm(const char* form) { return with({{imprint::LegalForm, form}}); }

const std::vector<std::string> kRegistered = {"Company", "Represented by", "Register",
                                              "Register court", "Register number"};

const RuleCase kRules[] = {
    {"a GmbH", legalForm("GmbH"), kRegistered},
    {"a UG (haftungsbeschränkt)", legalForm("UG (haftungsbeschränkt)"), kRegistered},
    {"an AG", legalForm("AG"), kRegistered},
    {"a GmbH & Co. KG", legalForm("GmbH & Co. KG"), kRegistered},
    {"a KG", legalForm("KG"), kRegistered},
    {"an OHG", legalForm("OHG"), kRegistered},
    {"a registered merchant",
     legalForm("e. K."),
     {"Company", "First name", "Last name", "Register", "Register court", "Register number"}},
    {"a registered cooperative", legalForm("eG"), kRegistered},
    {"a registered association", legalForm("e. V."), kRegistered},
    {"a partnership company", legalForm("PartG"), kRegistered},
    {"a PartG mbB", legalForm("PartG mbB"), kRegistered},
    {"a registered civil-law partnership", legalForm("eGbR"), kRegistered},
    {"a civil-law partnership", legalForm("GbR"), {"Company", "Represented by"}},
    {"a sole trader", legalForm("Einzelunternehmen"), {"First name", "Last name"}},
    {"a freelancer", legalForm("Freier Beruf"), {"First name", "Last name"}},
    {"a private person", legalForm("Privatperson"), {"First name", "Last name"}},
    {"a regulated profession",
     with({{imprint::ProfessionTitle, "Rechtsanwalt"}}),
     {"Conferred in (state)", "Chamber", "Professional rules", "Where the rules can be read"}},
    {"the liability insurance",
     with({{imprint::Insurer, "Muster Versicherung AG"}}),
     {"Territorial scope of the insurance"}},
    {"consumer arbitration",
     with({{imprint::Disputes, "board"}}),
     {"Arbitration board: name, address, website"}},
};

// Every contact field and every detail filled, on top of what makes the row apply.
void fillEverything(FieldTexts& fields, CompanyDetailTexts& details) {
  for (auto& text : fields)
    if (text.empty()) text = "x";
  for (auto& text : details)
    if (text.empty()) text = "x";
}

TEST(ProviderRules, EachRowListsItsMandatoryItemsUntilTheyAreGiven) {
  std::vector<std::string> forms;
  for (const auto& rule : kRules) {
    SCOPED_TRACE(rule.provider);
    const auto missing = imprint::missingItems({}, rule.given, "en");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].provider, rule.provider);
    EXPECT_EQ(missing[0].labels, rule.mandatory);

    FieldTexts fields;
    CompanyDetailTexts details = rule.given;
    fillEverything(fields, details);
    EXPECT_TRUE(imprint::missingItems(fields, details, "en").empty());

    // One item short: that one alone is named.
    for (const std::string& label : rule.mandatory) {
      FieldTexts shortFields = fields;
      CompanyDetailTexts shortDetails = details;
      for (std::size_t f = 0; f < imprint::kFieldCount; ++f)
        if (imprint::fieldLabel(imprint::Field(f), "en") == label) shortFields[f].clear();
      for (std::size_t d = 0; d < imprint::kCompanyDetailCount; ++d)
        if (imprint::detailLabel(imprint::CompanyDetail(d), "en") == label) shortDetails[d].clear();
      const auto oneShort = imprint::missingItems(shortFields, shortDetails, "en");
      ASSERT_EQ(oneShort.size(), 1u) << label;
      EXPECT_EQ(oneShort[0].labels, std::vector<std::string>{label});
    }
    if (rule.given[imprint::LegalForm].size()) forms.push_back(rule.given[imprint::LegalForm]);
  }
  // The tab offers exactly the forms the table knows.
  EXPECT_EQ(
      std::vector<std::string>(imprint::legalFormNames().begin(), imprint::legalFormNames().end()),
      forms);
}

TEST(ProviderRules, AFreeTextFormAndNoFormAskNothingOfTheTab) {
  EXPECT_TRUE(imprint::missingItems({}, legalForm("Stiftung"), "en").empty());
  EXPECT_TRUE(imprint::missingItems({}, {}, "en").empty());
  EXPECT_TRUE(imprint::missingItems({}, with({{imprint::Disputes, "none"}}), "en").empty());
}

TEST(ProviderRules, TheMissingSentenceNamesEachProviderInTheProgramLanguage) {
  const FieldTexts fields = with({{imprint::Company, "Muster"}});
  const CompanyDetailTexts details = with({{imprint::LegalForm, "GmbH"},
                                           {imprint::ProfessionTitle, "Steuerberater"},
                                           {imprint::Representatives, "A"},
                                           {imprint::RegisterType, "Handelsregister"},
                                           {imprint::RegisterCourt, "B"},
                                           {imprint::ProfessionState, "Deutschland"},
                                           {imprint::Chamber, "C"},
                                           {imprint::ProfessionRules, "D"}});
  EXPECT_EQ(imprint::missingSentence(imprint::missingItems(fields, details, "en"), "en"),
            "still missing for a GmbH: Register number; for a regulated profession: Where the "
            "rules can be read");
  EXPECT_EQ(imprint::missingSentence(imprint::missingItems(fields, details, "de"), "de"),
            "für eine GmbH fehlt noch: Registernummer; für einen reglementierten Beruf: "
            "Regelungen einsehbar unter");
  EXPECT_EQ(imprint::missingSentence({}, "en"), "");
}

TEST(ProviderRules, BusinessIdsLookLikeDENineDigitsHyphenFiveDigits) {
  const std::pair<const char*, bool> cases[] = {
      {"DE123456789-00001", true},  {"de123456789-00001", true},  {"DE123456789 - 00001", true},
      {"DE123456789", false},       {"DE12345678-00001", false},  {"DE123456789-0001", false},
      {"AT123456789-00001", false}, {"DE123456789_00001", false}, {"", false},
      {"DE12345678X-00001", false},
  };
  for (const auto& [text, looksRight] : cases)
    EXPECT_EQ(imprint::looksLikeBusinessId(text), looksRight) << text;
}

TEST(ProviderRules, RegistersAreStoredByTheirGermanNames) {
  EXPECT_EQ(imprint::englishRegisterName("Handelsregister"), "Commercial register");
  EXPECT_EQ(imprint::englishRegisterName("Vereinsregister"), "Register of associations");
  EXPECT_EQ(imprint::englishRegisterName("Musterregister"), "Musterregister");
  EXPECT_EQ(imprint::registerNames().size(), 5u);
}

}  // namespace
