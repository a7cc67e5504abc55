#include "imprint/Templates.h"

#include "i18n/ImprintTemplateTexts.h"

namespace imprint {

// Line 15 is labelled differently in the two languages, in more than
// translation.
const std::string& germanTemplate() {
  static const std::string text = i18n::germanImprintText("Email:");
  return text;
}

const std::string& englishTemplate() {
  static const std::string text = i18n::englishImprintText("Mail:");
  return text;
}

const std::string& templateForLanguage(std::string_view languageCode) {
  return languageCode == "de" ? germanTemplate() : englishTemplate();
}

const std::string& templateForSegment(int segment) {
  return segment == 0 ? germanTemplate() : englishTemplate();
}

}  // namespace imprint
