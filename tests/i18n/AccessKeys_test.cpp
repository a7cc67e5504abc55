#include "i18n/AccessKeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "i18n/Language.h"

using ::testing::ElementsAre;

namespace {

TEST(AccessKeys, EachCaptionTakesAFreeLetterWordStartsFirst) {
  struct Case {
    std::vector<std::string> captions;
    std::vector<std::string> expected;
  } cases[] = {
      // An own "&" is kept and counts as taken before the others choose.
      {{"Help", "&Edit", "Extra"}, {"&Help", "&Edit", "E&xtra"}},
      // A later word's first letter before a letter inside the first word.
      {{"Color for links", "Color for visited links"},
       {"&Color for links", "Color &for visited links"}},
      {{"Contact e-mail", "City", "Edit"}, {"&Contact e-mail", "C&ity", "&Edit"}},
      // Case does not matter; a caption with no free letter stays without.
      {{"ab", "AB", "ba"}, {"&ab", "A&B", "ba"}},
      // Only ASCII letters and digits: an umlaut is passed over.
      {{"Über", "Uhr"}, {"Ü&ber", "&Uhr"}},
  };
  for (const Case& c : cases) EXPECT_EQ(i18n::withAccessKeys(c.captions), c.expected);
}

TEST(AccessKeys, TheMainWindowsLabelsGetDistinctKeysInBothLanguages) {
  for (const char* code : {"en", "de"}) {
    using namespace Language;
    std::vector<std::string> captions = {
        langMnuEdit(code),      langHelp(code),       langImpressum(code), langDisclaimer(code),
        langCompany(code),      langFirstName(code),  langLastName(code),  langStreet(code),
        langZIPcode(code),      langCity(code),       langCountry(code),   langPhone(code),
        langContactEmail(code), langConsulting(code), langHosting(code)};
    std::set<char> keys;
    for (const std::string& keyed : i18n::withAccessKeys(captions)) {
      const char key = i18n::accessKeyOf(keyed);
      EXPECT_NE(key, 0) << code << ": " << keyed;
      EXPECT_TRUE(keys.insert(key).second) << code << ": " << keyed;
    }
  }
}

TEST(AccessKeys, MenuTitlesAndGtkNotation) {
  EXPECT_THAT(i18n::menuBarTitles(), ElementsAre(Language::langMnuEdit(), "&Help"));
  EXPECT_EQ(i18n::gtkMnemonic("&Help"), "_Help");
  EXPECT_EQ(i18n::gtkMnemonic("snake_case &x"), "snake__case _x");
  EXPECT_EQ(i18n::accessKeyOf("Ci&ty"), 't');
  EXPECT_EQ(i18n::accessKeyOf("no key"), 0);
  EXPECT_EQ(i18n::accessKeyOf("trailing&"), 0);
}

}  // namespace
