/*
 * Works over a template line by line: placeholders of empty fields are cut out with a neighbouring
 * space, a line left with nothing filled is dropped with its break, and a caller's line-end offset
 * is remapped. placeholderSpans instead finds empty fields' placeholders in text already rendered.
 */
#include "imprint/EmptyFields.h"

#include <algorithm>
#include <optional>

namespace imprint {
namespace {

// Removes the placeholder at `at` and one space beside it: the one after it
// when there is one, else the one before.
void erasePlaceholder(std::string& line, std::size_t at, std::size_t length) {
  // Example: in "#ZIP# #CITY#" an empty ZIP (at 0, length 5) takes the space after it and leaves
  // "#CITY#"; an empty CITY (at 6) has no space after it, so the one before goes and "#ZIP#"
  // remains.
  if (at + length < line.size() && line[at + length] == ' ')
    ++length;
  else if (at > 0 && line[at - 1] == ' ')
    --at, ++length;
  line.erase(at, length);
}

// The line as published, or nothing when all its fields are empty.
std::optional<std::string> publishedLine(std::string line, const FieldTexts& fields) {
  bool holdsPlaceholder = false;
  bool holdsFilledField = false;
  // Only the first occurrence of each placeholder in the line is looked at; a line with no
  // placeholder at all is kept as it stands.
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const auto at = line.find(kFields[i].placeholder);
    if (at == std::string::npos) continue;
    holdsPlaceholder = true;
    if (fields[i].empty())
      erasePlaceholder(line, at, kFields[i].placeholder.size());
    else
      holdsFilledField = true;
  }
  if (holdsPlaceholder && !holdsFilledField) return std::nullopt;
  return line;
}

}  // namespace

std::string templateWithoutEmptyFields(std::string_view templ, const FieldTexts& fields,
                                       std::size_t* lineEnd) {
  std::string result;
  result.reserve(templ.size());
  bool first = true;
  std::size_t start = 0;
  std::optional<std::size_t> movedLineEnd;
  // The <= also visits the empty line after a trailing "\n", so that final break survives in the
  // result.
  while (start <= templ.size()) {
    const auto end = std::min(templ.find('\n', start), templ.size());
    if (auto line = publishedLine(std::string(templ.substr(start, end - start)), fields)) {
      if (!first) result += '\n';
      result += *line;
      first = false;
    }
    // `end` is an offset in templ; result.size() at this point is the matching end in the output,
    // even when the line was dropped.
    if (lineEnd && *lineEnd == end) movedLineEnd = result.size();
    start = end + 1;
  }
  if (lineEnd && movedLineEnd) *lineEnd = *movedLineEnd;
  return result;
}

std::vector<Field> emptyFields(const FieldTexts& fields) {
  std::vector<Field> empty;
  for (std::size_t i = 0; i < kFieldCount; ++i)
    if (fields[i].empty()) empty.push_back(static_cast<Field>(i));
  return empty;
}

std::vector<TextSpan> placeholderSpans(std::string_view text, const FieldTexts& fields) {
  std::vector<TextSpan> spans;
  for (const Field field : emptyFields(fields)) {
    const std::string_view placeholder = kFields[field].placeholder;
    for (auto at = text.find(placeholder); at != std::string_view::npos;
         at = text.find(placeholder, at + placeholder.size()))
      spans.push_back({at, placeholder.size()});
  }
  std::sort(spans.begin(), spans.end(),
            [](const TextSpan& a, const TextSpan& b) { return a.offset < b.offset; });
  return spans;
}

}  // namespace imprint
