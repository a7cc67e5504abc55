// Finding a localized text: by its qualified name ("Language.langCity"), its
// default text and a language code.
#pragma once

#include <string>
#include <string_view>

namespace i18n {

struct CatalogueEntry;

// The text of the constant `qualifiedName` in the language `languageCode`
// ("de", "en"; empty means the desktop language): the catalogue's value for
// that language when it holds one, otherwise `defaultText`. The text comes
// back exactly as stored: no trimming, no substitution.
std::string lookup(std::string_view qualifiedName, std::string_view defaultText,
                   std::string_view languageCode);

// The same for an entry already at hand.
std::string valueIn(const CatalogueEntry& entry, std::string_view defaultText,
                    std::string_view languageCode);

// "de" when German comes before English in the user's list of languages
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), otherwise "en".
// Read afresh at every call, so a changed locale takes effect at once.
std::string desktopLanguage();

}  // namespace i18n
