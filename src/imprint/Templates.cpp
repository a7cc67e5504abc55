/*
 * Builds each fixed template once, on first use, from its language's text with that language's
 * e-mail label, and maps a language code or a switch segment to a template. The templates' strings
 * are function statics, so an ImprintTemplate's view of them stays valid for the whole run.
 */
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

ImprintTemplate::ImprintTemplate(ImprintLanguage language)
    : text(language == ImprintLanguage::German ? germanTemplate() : englishTemplate()),
      language(language) {}

ImprintTemplate templateForLanguage(std::string_view languageCode) {
  // The comparison is exact, so "DE" or "de_DE" gives the English template; the language becomes
  // an ImprintTemplate through its implicit constructor.
  return languageCode == "de" ? ImprintLanguage::German : ImprintLanguage::English;
}

ImprintTemplate templateForSegment(int segment) {
  return segment == 0 ? ImprintLanguage::German : ImprintLanguage::English;
}

}  // namespace imprint
