/*
 * Appends mandatoryStatus's verdict, after "; ", to the localised copied text, both in the
 * language `code` selects.
 */
#include "imprint/CopyMessage.h"

#include "i18n/Language.h"
#include "imprint/ProviderRules.h"

namespace imprint {

std::string copiedMessage(const FieldTexts& fields, const CompanyDetailTexts& details,
                          std::string_view code) {
  return Language::langHTMLCopied(code) + "; " + mandatoryStatus(fields, details, code);
}

}  // namespace imprint
