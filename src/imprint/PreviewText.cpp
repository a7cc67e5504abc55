#include "imprint/PreviewText.h"

#include <glib.h>

namespace imprint {

std::string shortenLongLines(std::string_view text, std::size_t maxCharacters) {
  if (text.size() <= maxCharacters) return std::string(text);  // no line can be too long
  std::string shown;
  shown.reserve(text.size() < 4 * maxCharacters ? text.size() : 4 * maxCharacters);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    const char* cut = line.data();
    const char* lineEnd = line.data() + line.size();
    std::size_t characters = 0;
    while (cut < lineEnd && characters < maxCharacters) {
      cut = g_utf8_find_next_char(cut, lineEnd);
      if (!cut) cut = lineEnd;
      ++characters;
    }
    shown.append(line.data(), cut);
    if (cut < lineEnd) shown += "…";
    if (end == text.size()) break;
    shown += '\n';
    start = end + 1;
  }
  return shown;
}

}  // namespace imprint
