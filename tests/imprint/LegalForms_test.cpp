// The legal forms: stored values older settings files hold, the register
// each form implies, and finding a form however it was typed.
#include "imprint/LegalForms.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(LegalForms, TheFormsOfEarlierVersionsKeepTheirStoredValuesAndOrder) {
  // New forms may only be appended after these thirteen entries. Each of the thirteen must be
  // found by its own text and be written after the name.
  const std::vector<std::string_view> earlier = {"GmbH",      "UG (haftungsbeschränkt)",
                                                 "AG",        "GmbH & Co. KG",
                                                 "KG",        "OHG",
                                                 "e. K.",     "eG",
                                                 "e. V.",     "PartG",
                                                 "PartG mbB", "eGbR",
                                                 "GbR"};
  const auto& names = imprint::legalFormNames();
  // This assertion comes first so that names.begin() + earlier.size() stays in range.
  ASSERT_GE(names.size(), earlier.size());
  EXPECT_EQ(std::vector<std::string_view>(names.begin(), names.begin() + earlier.size()), earlier);
  for (std::string_view stored : earlier) {
    const imprint::LegalFormEntry* form = imprint::findLegalForm(stored);
    ASSERT_NE(form, nullptr) << stored;
    EXPECT_EQ(form->stored, stored);
    EXPECT_TRUE(form->writtenAfterName) << stored;
  }
}

TEST(LegalForms, EachFormImpliesItsRegister) {
  const std::pair<const char*, const char*> cases[] = {
      {"GmbH", "Handelsregister"},
      {"e. K.", "Handelsregister"},
      {"GmbH & Co. KG", "Handelsregister"},
      {"eG", "Genossenschaftsregister"},
      {"e. V.", "Vereinsregister"},
      {"PartG mbB", "Partnerschaftsregister"},
      {"eGbR", "Gesellschaftsregister"},
      {"GbR", ""},
      {"Einzelunternehmen", ""},
      {"Freier Beruf", ""},
      {"Privatperson", ""},
  };
  // Collects the German register names so that the register of every form can be checked against
  // the offered list.
  std::set<std::string_view> registers;
  for (const auto& name : imprint::registerNames()) registers.insert(name.german);
  // The GbR and the three forms for persons imply no register, which shows as an empty
  // registerName.
  for (const auto& [stored, registerName] : cases) {
    const imprint::LegalFormEntry* form = imprint::findLegalForm(stored);
    ASSERT_NE(form, nullptr) << stored;
    EXPECT_EQ(form->registerName, registerName) << stored;
  }
  // Every implied register is one the register list offers.
  for (const auto& form : imprint::legalForms())
    if (!form.registerName.empty()) EXPECT_TRUE(registers.count(form.registerName)) << form.stored;
}

// These three forms stand for a natural person and are never appended to a name. "e. K." stands
// for a merchant instead.
TEST(LegalForms, ThePeopleAreNaturalPersonsWhoseFormIsNotWrittenAfterAName) {
  for (const char* stored : {"Einzelunternehmen", "Freier Beruf", "Privatperson"}) {
    const imprint::LegalFormEntry* form = imprint::findLegalForm(stored);
    ASSERT_NE(form, nullptr) << stored;
    EXPECT_EQ(form->holder, imprint::Holder::Person) << stored;
    EXPECT_FALSE(form->writtenAfterName) << stored;
  }
  // Dereferenced without a null check, because the earlier tests already require "e. K." to be
  // found.
  EXPECT_EQ(imprint::findLegalForm("e. K.")->holder, imprint::Holder::Merchant);
}

// Lookup trims the text and folds letter case, spaces and dots. So "GMBH&CO.KG" finds "GmbH & Co.
// KG", "ek" finds "e. K.", and a full German or English name also finds its entry.
TEST(LegalForms, AFormIsFoundIgnoringCaseSpacesAndDotsOrByItsFullName) {
  const std::pair<const char*, const char*> cases[] = {
      {"e.K.", "e. K."},
      {"E. K.", "e. K."},
      {"ek", "e. K."},
      {"e.V.", "e. V."},
      {"gmbh", "GmbH"},
      {" GmbH ", "GmbH"},
      {"GMBH&CO.KG", "GmbH & Co. KG"},
      {"UG (HAFTUNGSBESCHRÄNKT)", "UG (haftungsbeschränkt)"},
      {"Partg MBB", "PartG mbB"},
      {"privatperson", "Privatperson"},
      {"Gesellschaft mit beschränkter Haftung", "GmbH"},
      {"registered association", "e. V."},
      {"Sole trader without register entry", "Einzelunternehmen"},
  };
  for (const auto& [typed, stored] : cases) {
    const imprint::LegalFormEntry* form = imprint::findLegalForm(typed);
    ASSERT_NE(form, nullptr) << typed;
    EXPECT_EQ(form->stored, stored) << typed;
  }
  // " . " folds to nothing and is refused like "". "GmbH & Co. KGaA" shows that a form which is
  // only a prefix does not match.
  for (const char* unknown : {"", " . ", "Stiftung", "GmbH & Co. KGaA", "Ltd."})
    EXPECT_EQ(imprint::findLegalForm(unknown), nullptr) << unknown;
}

TEST(LegalForms, EveryFormHasItsNamesInBothLanguages) {
  std::set<std::string> seen;
  // Each form needs four non-empty texts: its German name, English name, German provider text and
  // English provider text.
  for (const auto& form : imprint::legalForms()) {
    EXPECT_FALSE(form.germanName.empty()) << form.stored;
    EXPECT_FALSE(form.englishName.empty()) << form.stored;
    EXPECT_FALSE(form.germanProvider.empty()) << form.stored;
    EXPECT_FALSE(form.englishProvider.empty()) << form.stored;
    // No two entries fold to the same form, so matching is never ambiguous.
    EXPECT_EQ(imprint::findLegalForm(form.stored), &form) << form.stored;
    EXPECT_EQ(imprint::findLegalForm(form.germanName), &form) << form.stored;
    EXPECT_EQ(imprint::findLegalForm(form.englishName), &form) << form.stored;
  }
}

TEST(LegalForms, ACompanyNameSaysItsFormWhereNoneWasChosen) {
  const std::pair<const char*, const char*> cases[] = {
      {"Muster GmbH", "GmbH"},
      {"Muster Gmbh", "GmbH"},
      {"Muster GmbH & Co. KG", "GmbH & Co. KG"},
      {"Muster KG", "KG"},
      {"Sportverein Musterstadt e.V.", "e. V."},
      {"Muster UG (haftungsbeschränkt)", "UG (haftungsbeschränkt)"},
  };
  // Only the end of the name is read, with the same folding: "Gmbh" finds "GmbH" and "e.V." finds
  // "e. V.".
  for (const auto& [name, stored] : cases) {
    const imprint::LegalFormEntry* form = imprint::legalFormEndingName(name);
    ASSERT_NE(form, nullptr) << name;
    EXPECT_EQ(form->stored, stored) << name;
  }
  // Found at the end of a name a megabyte long, which is searched at its end only.
  std::string longName;
  // 200000 repetitions of "Wort " make 1,000,000 bytes.
  for (int i = 0; i < 200000; ++i) longName += "Wort ";
  ASSERT_NE(imprint::legalFormEndingName(longName + "GmbH"), nullptr);
  // Without a form at the end, nothing is found, even though "Wort" repeats throughout the name.
  EXPECT_EQ(imprint::legalFormEndingName(longName), nullptr);
  // Neither a form inside a word nor a person's form.
  for (const char* name : {"Club Steve", "MusterAG", "Muster Privatperson", "Muster Webdesign", ""})
    EXPECT_EQ(imprint::legalFormEndingName(name), nullptr) << name;
}

TEST(LegalForms, SameLegalFormComparesWithoutCaseSpacesAndDots) {
  EXPECT_TRUE(imprint::sameLegalForm("e.V.", "e. V."));
  EXPECT_TRUE(imprint::sameLegalForm("GmbH", "Gmbh"));
  EXPECT_FALSE(imprint::sameLegalForm("KG", "AG"));
  // The whole folded texts are compared, so a form that is a prefix of another form does not count
  // as the same.
  EXPECT_FALSE(imprint::sameLegalForm("GmbH", "GmbH & Co. KG"));
}

}  // namespace
