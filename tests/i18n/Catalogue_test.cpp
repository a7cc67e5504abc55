#include "i18n/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "BuildConfig.h"
#include "i18n/Language.h"
#include "i18n/MakerAddresses.h"
#include "i18n/ModuleErrorTexts.h"
#include "i18n/UpdateLanguage.h"

namespace {

using TextFunction = std::string (*)(std::string_view);

std::string moduleOf(std::string_view qualifiedName) {
  return std::string(qualifiedName.substr(0, qualifiedName.find('.')));
}

TEST(Catalogue, HoldsEachConstantOnce) {
  std::set<std::string_view> names;
  std::map<std::string, int> perModule;
  for (const i18n::CatalogueEntry& entry : i18n::catalogue()) {
    EXPECT_TRUE(names.insert(entry.qualifiedName).second) << entry.qualifiedName;
    ++perModule[moduleOf(entry.qualifiedName)];
    EXPECT_EQ(i18n::findCatalogueEntry(entry.qualifiedName), &entry);
  }
  // Every constant in the one table: the 98 of the program's first release
  // (langImprint included), the thirty-seven of the company details, the two
  // of the copy message that says what the law still asks or that nothing is
  // missing, seven texts the windows gained later, fourteen for what the page
  // preview shows in place of a page, its context menu and the question before
  // quitting after a failed save, the info line's word on a settings file too
  // large to read, the about window's line naming the licence,
  // the twenty-five of the company details' website group and help lines,
  // thirteen for what the rules ask of each provider (whether every cash
  // contribution is paid in with its two answers and help line, what is
  // recommended, that a detail does not apply to the form, the authority of
  // each of six licensed professions, the insurance offered to those outside
  // the DL-InfoV), six for the Imprint tab's help lines, an unknown legal
  // form and an address no program opens, the Edit menu's Redo, and what screen readers say for
  // controls without a text of their own (AccessibleText).
  const std::map<std::string, int> expected = {
      {"Language", 181}, {"UpdateLanguage", 18}, {"ModuleError", 6}, {"AccessibleText", 13}};
  EXPECT_EQ(perModule, expected);
  ASSERT_NE(i18n::findCatalogueEntry("Language.langImprint"), nullptr);
}

// The texts that end in an open quote, which the mails close.
bool endsInOpenQuote(const std::string& text) { return text.ends_with("«") || text.ends_with("„"); }

TEST(Catalogue, GermanValuesKeepTheShapeOfTheDefaults) {
  for (const i18n::CatalogueEntry& entry : i18n::catalogue()) {
    SCOPED_TRACE(std::string(entry.qualifiedName));
    // Only the one German default needs an English value.
    EXPECT_EQ(entry.englishValue.has_value(),
              entry.qualifiedName == "Language.langCopyHTMLtoClipboardHT");
    ASSERT_TRUE(entry.germanValue);
    const std::string& german = *entry.germanValue;
    const std::string& english = entry.defaultText;
    EXPECT_FALSE(german.empty());
    // Access keys, the blank after "Error:", the open quote the mails close,
    // and the line layout must survive the translation.
    EXPECT_EQ(german.find('&') != std::string::npos, english.find('&') != std::string::npos);
    EXPECT_EQ(german.starts_with(' '), english.starts_with(' '));
    EXPECT_EQ(endsInOpenQuote(german), endsInOpenQuote(english));
    EXPECT_EQ(std::count(german.begin(), german.end(), '\n'),
              std::count(english.begin(), english.end(), '\n'));
  }
  EXPECT_TRUE(ModuleError::langMailBody("de").starts_with("&body="));
  // German quotes as „…“, never the French «…».
  for (const i18n::CatalogueEntry& entry : i18n::catalogue()) {
    const std::string& german = *entry.germanValue;
    EXPECT_EQ(german.find("«"), std::string::npos) << german;
    EXPECT_EQ(german.find("»"), std::string::npos) << german;
    EXPECT_EQ(german.find("HTML Code"), std::string::npos) << german;
  }
  EXPECT_TRUE(ModuleError::langMailBody("en").starts_with("&body="));
}

TEST(Catalogue, TextsAsTheProgramShowsThem) {
  const std::string service = build::disclaimerServiceBase;
  struct Case {
    TextFunction text;
    const char* code;
    std::string expected;
  };
  const Case cases[] = {
      {Language::langEmailCueText, "en",
       "Press ESC to leave the field without checking the e-mail address"},
      {Language::langPreview, "en", "P R E V I E W"},
      {Language::langMnuSelectAll, "en", "&Select all"},
      {Language::langShareOnTwitter, "en", "Share «Kalvento» on Twitter"},
      {Language::langOpenBrelioHomepage, "en", "Open @Orvik homepage"},
      {Language::langFollowOnTwitter, "en", "Follow @Orvik on Twitter"},
      {Language::langMnuEdit, "de", "&Bearbeiten"},
      {Language::langMnuUndo, "de", "&Rückgängig"},
      {Language::langShareOnTwitter, "de", "„Kalvento“ auf Twitter teilen"},
      {ModuleError::langProblemBeschreibung, "de", "<Beschreiben Sie hier Ihr Problem>"},
      {Language::langAppInfoTextString, "en",
       "Creates an imprint Text with all necessary data for § 5 DDG (German Digital Services "
       "Act). In addition, it can be generated for the integration of the disclaimer of " +
           service + " and the necessary HTML code"},
      {Language::langMailTo, "en", std::string("Send mail to ") + maker::kContactMail},
      {Language::langOrvikEmail, "en", maker::kContactMail},
      {Language::langOrvikURL, "en", maker::kSiteHost},
      {Language::AppURL, "en", maker::kWelcomePage},
      {Language::AppURL, "de", maker::kWelcomePageDe},
      {Language::langProductPage, "en", maker::kProductPage},
      {Language::langPrivacyPolicyURL, "en", maker::kPrivacyPolicy},
      {Language::langAppStoreURL, "en", maker::kAppStorePage},
      {Language::langAppURL, "en", maker::kAppStorePage},
      {Language::langAppStoreURLShort, "en", maker::kAppStoreShortLink},
      {Language::langMoreApps, "en", maker::kMoreAppsPage},
      {UpdateLanguage::langVersionsCheck2, "en",
       " CheckVersion(): incorrect URL or server not available"},
      {UpdateLanguage::langVersionsCheck3, "en",
       " CheckUpdate(): incorrect XML format in cc.plist or file not available"},
      {UpdateLanguage::langVersionsCheck4, "en",
       " CheckUpdate(): syntax error in cc.plit. File cannot read or versions information not "
       "available"},
      {UpdateLanguage::langUpaterLANG, "en", "en"},
      {UpdateLanguage::langUpaterLANG, "de", "de"},
      {ModuleError::langMailBody, "en", "&body=Hello @Orvik,"},
      {ModuleError::langProblem, "en", "I have this problem with «"},
      {ModuleError::langNewFeature, "en", "I would like to have this new feature in «"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text(c.code), c.expected) << c.code;
}

TEST(Catalogue, DisclaimerCopyrightNamesTheServiceOnTwoLines) {
  for (const char* code : {"en", "de"}) {
    const std::string text = Language::langDisclaimerCopyright(code);
    const auto lineBreak = text.find('\n');
    ASSERT_NE(lineBreak, std::string::npos) << code;
    const std::string first = text.substr(0, lineBreak);
    const std::string second = text.substr(lineBreak + 1);
    EXPECT_NE(first.find(maker::kDisclaimerServiceName), std::string::npos) << first;
    EXPECT_NE(first.find(build::disclaimerServiceBase), std::string::npos) << first;
    EXPECT_TRUE(second.starts_with(std::string("© ") + maker::kDisclaimerServiceName)) << second;
    EXPECT_EQ(second.find('\n'), std::string::npos) << second;
  }
}

}  // namespace
