#include "i18n/Lookup.h"

#include <glib.h>

#include "i18n/Catalogue.h"

namespace i18n {
namespace {

// True for the language and its variants ("de_AT", "de.UTF-8", "de@euro"), but
// not for other languages whose code merely starts with the same letters
// ("del", "den").
bool namesLanguage(std::string_view locale, std::string_view language) {
  if (!locale.starts_with(language)) return false;
  const std::size_t n = language.size();
  return locale.size() == n || locale[n] == '_' || locale[n] == '.' || locale[n] == '@';
}

}  // namespace

std::string desktopLanguage() {
  // GLib derives this list from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, and
  // rebuilds it whenever one of them has changed. As gettext does, the first
  // language the program has wins ("fr:de" is German); the untranslated
  // locale C, which ends the list, stands for the English texts.
  const gchar* const* names = g_get_language_names();
  for (; names != nullptr && *names != nullptr; ++names) {
    const std::string_view name = *names;
    if (namesLanguage(name, "de")) return "de";
    if (namesLanguage(name, "en") || namesLanguage(name, "C") || name == "POSIX") return "en";
  }
  return "en";
}

std::string lookup(std::string_view qualifiedName, std::string_view defaultText,
                   std::string_view languageCode) {
  const CatalogueEntry* entry = findCatalogueEntry(qualifiedName);
  return entry ? valueIn(*entry, defaultText, languageCode) : std::string(defaultText);
}

std::string valueIn(const CatalogueEntry& entry, std::string_view defaultText,
                    std::string_view languageCode) {
  const std::string code = languageCode.empty() ? desktopLanguage() : std::string(languageCode);
  // German and English are the languages the catalogue holds values for.
  if (code == "de" && entry.germanValue) return *entry.germanValue;
  if (code == "en" && entry.englishValue) return *entry.englishValue;
  return std::string(defaultText);
}

}  // namespace i18n
