/*
 * Checks how the language of the texts is chosen, using ScopedDesktopLanguage to set LANGUAGE,
 * LC_ALL and LANG. desktopLanguage and the updater's language code must agree on every desktop in
 * the table. A lookup with an empty code follows the desktop, while an explicit code overrides it.
 * A name outside the catalogue returns its default untouched, and version messages keep their
 * single leading blank.
 */
#include "i18n/Lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "ScopedDesktopLanguage.h"
#include "i18n/Catalogue.h"
#include "i18n/Language.h"
#include "i18n/UpdateLanguage.h"

namespace {

struct DesktopCase {
  // LANGUAGE is a colon-separated list of languages, read in order.
  const char* language;  // LANGUAGE; "" unsets it
  const char* lcAll;
  const char* lang;
  const char* expected;
};

// Only a "de" locale, optionally followed by a region, encoding or modifier, gives German.
// Everything else, including C, gives English. When LANGUAGE is set, the first entry with texts
// decides, and C counts as the untranslated texts.
const DesktopCase kDesktops[] = {
    {"de", "C.UTF-8", "", "de"},
    {"", "de_DE.UTF-8", "", "de"},
    {"", "", "de_AT.UTF-8", "de"},
    {"de_CH:en", "", "", "de"},
    {"", "de_DE@euro", "", "de"},
    {"en", "de_DE.UTF-8", "", "en"},  // LANGUAGE comes first
    {"en_US", "en_US.UTF-8", "", "en"},
    {"fr", "fr_FR.UTF-8", "", "en"},
    {"fr:de", "", "", "de"},  // the first language there are texts for
    {"fr:de", "C.UTF-8", "C.UTF-8", "de"},
    {"fr:en:de", "", "", "en"},
    {"fr:C:de", "", "", "en"},  // C: the untranslated texts
    {"fr:es", "de_DE.UTF-8", "", "en"},  // LANGUAGE alone decides, as for gettext
    {"", "fr_FR.UTF-8", "", "en"},
    {"", "C.UTF-8", "", "en"},
    {"", "", "", "en"},
    {"del", "", "", "en"},  // Delaware: starts with the letters, is not German
};

// Labels failures with the three variables the case set.
std::string describe(const DesktopCase& c) {
  return std::string("LANGUAGE=") + c.language + " LC_ALL=" + c.lcAll + " LANG=" + c.lang;
}

TEST(DesktopLanguage, FollowsTheUsersFirstLanguage) {
  for (const DesktopCase& c : kDesktops) {
    ScopedDesktopLanguage desktop(c.language, c.lcAll, c.lang);
    EXPECT_EQ(i18n::desktopLanguage(), c.expected) << describe(c);
    // Must match desktopLanguage, so the updater asks for the same language the windows show.
    EXPECT_EQ(UpdateLanguage::langUpaterLANG(), c.expected) << describe(c);
  }
}

TEST(Lookup, EmptyCodeShowsGermanValuesOnlyOnAGermanDesktop) {
  for (const DesktopCase& c : kDesktops) {
    ScopedDesktopLanguage desktop(c.language, c.lcAll, c.lang);
    const bool german = std::string(c.expected) == "de";
    for (const i18n::CatalogueEntry& entry : i18n::catalogue()) {
      // On a German desktop the German value applies. Otherwise the English value applies, and
      // only the German-default entry has one. Every other entry falls back to its default.
      const auto& value = german ? entry.germanValue : entry.englishValue;
      const std::string& wanted = value ? *value : entry.defaultText;
      EXPECT_EQ(i18n::lookup(entry.qualifiedName, entry.defaultText, ""), wanted)
          << describe(c) << " " << entry.qualifiedName;
    }
  }
}

TEST(Lookup, ExplicitCodeOverridesTheDesktop) {
  struct Case {
    const char* desktopLanguage;
    const char* code;
    const char* city;
  };
  const Case cases[] = {
      {"en", "de", "Ort"},
      {"de", "en", "City"},
      {"de", "de", "Ort"},
      {"de", "fr", "City"},  // no French values: the default
  };
  for (const Case& c : cases) {
    // LC_ALL is empty, so it is unset, and LANG defaults to unset, which leaves LANGUAGE alone to
    // decide.
    ScopedDesktopLanguage desktop(c.desktopLanguage, "");
    EXPECT_EQ(Language::langCity(c.code), c.city) << c.desktopLanguage << "/" << c.code;
    EXPECT_EQ(i18n::lookup("Language.langCity", "City", c.code), c.city);
  }
}

TEST(Lookup, TheGermanDefaultHasAnEnglishValue) {
  // Its default is German; every desktop reads it in its own language.
  const std::string english = "Copies the HTML code to the clipboard";
  const std::string german = "Kopiert den HTML-Code in die Zwischenablage";
  const std::pair<const char*, std::string> cases[] = {
      {"en", english}, {"fr", english}, {"de", german}};
  for (const auto& [language, expected] : cases) {
    ScopedDesktopLanguage desktop(language, "");
    EXPECT_EQ(Language::langCopyHTMLtoClipboardHT(), expected) << language;
  }
  EXPECT_EQ(Language::langCopyHTMLtoClipboardHT("en"), english);
  EXPECT_EQ(Language::langCopyHTMLtoClipboardHT("de"), german);
  // An explicit code without values returns the default, which here is German. A French desktop,
  // by contrast, reads English.
  EXPECT_EQ(Language::langCopyHTMLtoClipboardHT("fr"), german);  // the default itself
}

TEST(Lookup, NameOutsideTheCatalogueGivesItsDefaultUnchanged) {
  // Any text with blanks, tabs and line breaks at its edges comes back as given.
  const std::string text = " \tImprint\n\nE-mail: #CONTACT_EMAIL#\t \n";
  // No trimming for any code, including the empty one.
  for (const char* code : {"de", "en", ""})
    EXPECT_EQ(i18n::lookup("Language.noSuchText", text, code), text) << code;
}

TEST(Lookup, VersionMessagesKeepTheirLeadingBlank) {
  // The leading blank of the version message separates it from "Error:".
  EXPECT_EQ(UpdateLanguage::langError("en") + UpdateLanguage::langVersionsCheck1("en"),
            "Error: Not enough paretemers for function CheckVersion()");
  for (const char* language : {"de", "en"}) {
    ScopedDesktopLanguage desktop(language, "");
    for (const auto& message :
         {UpdateLanguage::langVersionsCheck1(), UpdateLanguage::langVersionsCheck2(),
          UpdateLanguage::langVersionsCheck3(), UpdateLanguage::langVersionsCheck4()}) {
      // Exactly one leading blank: the first character is a blank and the second is not.
      ASSERT_GE(message.size(), 2u);
      EXPECT_EQ(message[0], ' ') << language << ": " << message;
      EXPECT_NE(message[1], ' ') << language << ": " << message;
    }
  }
}

}  // namespace
