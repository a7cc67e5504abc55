// The two fixed imprint templates, German and English.
#pragma once

#include <string>
#include <string_view>

namespace imprint {

// 22 lines each, separated by a single line feed, no line break at the end.
const std::string& germanTemplate();
const std::string& englishTemplate();

// "de" gives the German template, every other code the English one.
const std::string& templateForLanguage(std::string_view languageCode);

// Segment 0 of the language switch ("DE") gives the German template, any
// other segment the English one.
const std::string& templateForSegment(int segment);

}  // namespace imprint
