// What the imprint does with contact fields left empty: the published HTML
// leaves them out, the preview shows their placeholders so the user sees
// what is missing, and the copy message names them (imprint/CopyMessage).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "imprint/ImprintRecord.h"

namespace imprint {

// The template as it is published: a line whose placeholders all stand for
// empty fields is left out with its line break; where only some of a line's
// fields are empty ("#FIRSTNAME# #FULLNAME#", "#ZIP# #CITY#"), their
// placeholders go with the space beside them. Other lines stay as they are.
// A `lineEnd` given as the end of one of the template's lines is moved to
// the end of that line in the result, or, when the line is left out, to the
// end of the last line kept before it.
std::string templateWithoutEmptyFields(std::string_view templ, const FieldTexts& fields,
                                       std::size_t* lineEnd = nullptr);

// The empty fields, in the record's order.
std::vector<Field> emptyFields(const FieldTexts& fields);

// A run of bytes in a text.
struct TextSpan {
  std::size_t offset;
  std::size_t length;
  bool operator==(const TextSpan&) const = default;
};

// Every occurrence in `text` of the placeholder of an empty field, in text order.
std::vector<TextSpan> placeholderSpans(std::string_view text, const FieldTexts& fields);

}  // namespace imprint
