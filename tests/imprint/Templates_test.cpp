#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "i18n/Language.h"
#include "imprint/ImprintRecord.h"
#include "imprint/Rendering.h"
#include "imprint/Templates.h"

namespace {

// std::getline splits on '\n' and gives no empty last line after a final newline. That is why the
// test checks separately that the text does not end in '\n'.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

struct TemplateCase {
  const char* name;
  const std::string& text;
  std::vector<std::pair<int, std::string>> exactLines;  // 1-based
};

TEST(Templates, HoldTheirFixedLinesExactly) {
  const TemplateCase cases[] = {
      {"German",
       imprint::germanTemplate(),
       {{1, "Impressum"}, {3, "Angaben gemäß § 5 DDG"}, {7, "#COMPANY#"},
        {8, "#FIRSTNAME# #FULLNAME#"}, {9, "#STREET#\t"}, {10, "#ZIP# #CITY#"},
        {12, "#COUNTRY#"}, {13, "\t"}, {14, "Telefon: #PHONENUMBER#"},
        {15, "Email: #CONTACT_EMAIL#"}, {16, "Project Consulting: #CONSULTING#       "},
        {17, "Hosting: #HOSTER#"}, {20, "Datenschutz"}}},
      {"English",
       imprint::englishTemplate(),
       {{1, "Imprint"}, {3, "According to § 5 DDG"}, {7, "#COMPANY#"},
        {8, "#FIRSTNAME# #FULLNAME#"}, {9, "#STREET#\t"}, {10, "#ZIP# #CITY#"},
        {12, "#COUNTRY#"}, {13, "\t"}, {14, "Phone: #PHONENUMBER#"},
        {15, "Mail: #CONTACT_EMAIL#"}, {16, "Project consulting: #CONSULTING#       "},
        {17, "Hosting: #HOSTER#"}, {20, "Privacy Policy"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto lines = linesOf(c.text);
    // Twenty-two lines means exactly 21 newline characters.
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_NE(c.text.back(), '\n');
    for (int empty : {2, 4, 6, 11, 18, 19, 21}) EXPECT_EQ(lines[empty - 1], "") << empty;
    for (const auto& [number, text] : c.exactLines) EXPECT_EQ(lines[number - 1], text) << number;
    EXPECT_EQ(lines[21].back(), ' ');
    for (const auto& field : imprint::kFields) {
      const auto first = c.text.find(field.placeholder);
      ASSERT_NE(first, std::string::npos) << field.placeholder;
      // A second search starting one past the first hit must find nothing, so no placeholder
      // appears twice.
      EXPECT_EQ(c.text.find(field.placeholder, first + 1), std::string::npos) << field.placeholder;
    }
  }
  EXPECT_TRUE(linesOf(imprint::germanTemplate())[4].ends_with("ist:"));
  EXPECT_TRUE(linesOf(imprint::englishTemplate())[4].ends_with("is:"));
}

TEST(Templates, TheProviderAndPrivacyLinesSayOnlyWhatHoldsForEveryProvider) {
  // Line 5 names the provider, person or company, and no domain; line 22
  // neither denies that an IP address is personal data nor speaks of ads.
  EXPECT_EQ(linesOf(imprint::germanTemplate())[4], "Anbieter dieser Website ist:");
  EXPECT_EQ(linesOf(imprint::englishTemplate())[4], "The provider of this website is:");
  const char* struck[] = {"Redakteur", "Webmaster", "admin-c", "nicht erhoben", "affiliated",
                          "Werb",      "advert",    "cookie",  "Cookie",        ".com"};
  imprint::CompanyDetailTexts withPrivacyUrl;
  withPrivacyUrl[imprint::PrivacyUrl] = "https://muster.de/datenschutz";
  for (const auto language :
       {imprint::ImprintLanguage::German, imprint::ImprintLanguage::English}) {
    for (const auto& details : {imprint::CompanyDetailTexts{}, withPrivacyUrl}) {
      const auto lines =
          linesOf(imprint::renderImprint(language, {}, details, imprint::RenderMode::Preview));
      for (const char* words : struck) {
        EXPECT_EQ(lines[4].find(words), std::string::npos) << words;
        EXPECT_EQ(lines[21].find(words), std::string::npos) << words;
      }
      EXPECT_NE(lines[21].find("IP"), std::string::npos);
      EXPECT_EQ(lines[21].find("https://muster.de/datenschutz") != std::string::npos,
                !details[imprint::PrivacyUrl].empty())
          << lines[21];
      EXPECT_EQ(lines[21].back(), ' ');
      // Without its address the paragraph claims no notice it cannot point
      // to, but the contact data above.
      if (details[imprint::PrivacyUrl].empty()) {
        for (const char* notice : {"Datenschutzerklärung", "privacy notice"})
          EXPECT_EQ(lines[21].find(notice), std::string::npos) << lines[21];
        EXPECT_TRUE(lines[21].ends_with(language == imprint::ImprintLanguage::German
                                            ? "unter den oben genannten Kontaktdaten. "
                                            : "please use the contact details above. "))
            << lines[21];
      }
    }
  }
}

// Only "de" selects German; "en", an unknown code and the empty code all give English. Segment 0
// is German and segment 1 is English.
TEST(Templates, ChosenByLanguageCodeAndBySegment) {
  const auto isGerman = [](const imprint::ImprintTemplate& chosen) {
    return chosen.language == imprint::ImprintLanguage::German &&
           chosen.text == imprint::germanTemplate();
  };
  const auto isEnglish = [](const imprint::ImprintTemplate& chosen) {
    return chosen.language == imprint::ImprintLanguage::English &&
           chosen.text == imprint::englishTemplate();
  };
  EXPECT_TRUE(isGerman(imprint::templateForLanguage("de")));
  for (const char* code : {"en", "fr", ""})
    EXPECT_TRUE(isEnglish(imprint::templateForLanguage(code))) << code;
  EXPECT_TRUE(isGerman(imprint::templateForSegment(0)));
  EXPECT_TRUE(isEnglish(imprint::templateForSegment(1)));
}

TEST(Templates, PreviewStartTextDiffersOnlyInTheMailLabel) {
  std::string english = imprint::englishTemplate();
  // The 5 characters of "Mail:" are replaced by "E-mail:" (6 for "Email:" in German), leaving "
  // #CONTACT_EMAIL#" in place. langImprint must equal the template with only that label changed.
  english.replace(english.find("Mail: #CONTACT_EMAIL#"), 5, "E-mail:");
  EXPECT_EQ(Language::langImprint("en"), english);
  std::string german = imprint::germanTemplate();
  german.replace(german.find("Email: #CONTACT_EMAIL#"), 6, "E-Mail:");
  EXPECT_EQ(Language::langImprint("de"), german);
}

}  // namespace
