#include "imprint/CopyMessage.h"

#include "i18n/Language.h"
#include "imprint/EmptyFields.h"
#include "imprint/Labels.h"
#include "imprint/ProviderRules.h"

namespace imprint {

std::string copiedMessage(const FieldTexts& fields, const CompanyDetailTexts& details,
                          std::string_view code) {
  const auto empty = emptyFields(fields);
  const std::string missing = missingSentence(missingItems(fields, details, code), code);
  if (empty.empty() && missing.empty()) return Language::langHTMLClipboard(code);
  std::string message = Language::langHTMLCopied(code);
  if (!empty.empty()) {
    message += "; " + Language::langNotFilledIn(code);
    for (std::size_t i = 0; i < empty.size(); ++i)
      message += (i > 0 ? ", " : "") + fieldLabel(empty[i], code);
  }
  if (!missing.empty()) message += "; " + missing;
  return message;
}

}  // namespace imprint
