#include "i18n/Lookup.h"

#include <glib.h>

#include "i18n/Catalogue.h"

namespace i18n {
namespace {

// True for "de" and its variants ("de_AT", "de.UTF-8", "de@euro"), but not for
// other languages whose code merely starts with the same letters ("del", "den").
bool namesGerman(std::string_view locale) {
  if (!locale.starts_with("de")) return false;
  return locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@';
}

}  // namespace

std::string desktopLanguage() {
  // GLib derives this list from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, and
  // rebuilds it whenever one of them has changed.
  const gchar* const* names = g_get_language_names();
  const bool german = names != nullptr && names[0] != nullptr && namesGerman(names[0]);
  return german ? "de" : "en";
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
