// The catalogue of localized texts: every constant with its default text, its
// German value and, where the default is not English, its English value.
// Read-only; built once on first use.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace i18n {

struct CatalogueEntry {
  std::string_view qualifiedName;  // module, ".", constant: "Language.langCity"
  std::string defaultText;         // English, except for langCopyHTMLtoClipboardHT
  std::optional<std::string> germanValue;
  std::optional<std::string> englishValue = std::nullopt;
};

std::span<const CatalogueEntry> catalogue();

// The entry of that name, or nullptr when the catalogue has none.
const CatalogueEntry* findCatalogueEntry(std::string_view qualifiedName);

}  // namespace i18n
