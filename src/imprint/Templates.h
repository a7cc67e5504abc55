// The two fixed imprint templates, German and English.
#pragma once

#include <string>
#include <string_view>

namespace imprint {

// 22 lines each, separated by a single line feed, no line break at the end.
const std::string& germanTemplate();
const std::string& englishTemplate();

// The language an imprint is written in.
enum class ImprintLanguage { German, English };

// A template and its language, in which the lines that rendering adds to it
// (company details, the privacy notice's address) are worded. A language
// alone stands for its fixed template.
struct ImprintTemplate {
  ImprintTemplate(std::string_view text, ImprintLanguage language)
      : text(text), language(language) {}
  ImprintTemplate(ImprintLanguage language);  // NOLINT: a language names its template
  std::string_view text;
  ImprintLanguage language;
};

// "de" gives the German template, every other code the English one.
ImprintTemplate templateForLanguage(std::string_view languageCode);

// Segment 0 of the language switch ("DE") gives the German template, any
// other segment the English one.
ImprintTemplate templateForSegment(int segment);

}  // namespace imprint
