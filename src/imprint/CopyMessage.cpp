#include "imprint/CopyMessage.h"

#include "i18n/Language.h"
#include "imprint/ProviderRules.h"

namespace imprint {

std::string copiedMessage(const FieldTexts& fields, const CompanyDetailTexts& details,
                          std::string_view code) {
  const std::string missing = missingSentence(missingItems(fields, details, code), code);
  return Language::langHTMLCopied(code) + "; " +
         (missing.empty() ? Language::langAllMandatoryGiven(code) : missing);
}

}  // namespace imprint
