/*
 * Cuts each over-long line of the preview text by counting UTF-8 characters with GLib, so a cut
 * never splits a multi-byte character.
 */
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
    const std::string_view kept = leadingCharacters(line, maxCharacters);
    shown.append(kept);
    if (kept.size() < line.size()) shown += "…";
    // Breaking here means a trailing newline yields one empty last line, keeping the line count.
    if (end == text.size()) break;
    shown += '\n';
    start = end + 1;
  }
  return shown;
}

std::string_view leadingCharacters(std::string_view text, std::size_t maxCharacters) {
  const char* cut = text.data();
  const char* end = text.data() + text.size();
  // With a limit of 2, "äbc" stops after "äb", three bytes; a null next position counts as the
  // text's end.
  for (std::size_t characters = 0; cut < end && characters < maxCharacters; ++characters) {
    cut = g_utf8_find_next_char(cut, end);
    if (!cut) cut = end;
  }
  return text.substr(0, std::size_t(cut - text.data()));
}

}  // namespace imprint
