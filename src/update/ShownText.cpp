#include "update/ShownText.h"

#include <glib.h>

#include "imprint/PreviewText.h"

namespace update {
namespace {

// The explicit bidirectional formatting characters: marks (LRM, RLM, ALM),
// embeddings and overrides (LRE, RLE, PDF, LRO, RLO) and isolates (LRI, RLI,
// FSI, PDI). Any of them lets a text show its characters in another order
// than it holds them: "9.9.9", RLO, "1.0" reads "9.9.90.1".
bool isBidiControl(gunichar c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

std::string withoutBidiControls(const char* valid) {
  std::string kept;
  for (const char* at = valid; *at != '\0'; at = g_utf8_next_char(at)) {
    const char* next = g_utf8_next_char(at);
    if (!isBidiControl(g_utf8_get_char(at))) kept.append(at, std::size_t(next - at));
  }
  return kept;
}

}  // namespace

std::string shownManifestText(std::string_view text, std::size_t maxCharacters) {
  gchar* valid = g_utf8_make_valid(text.data(), gssize(text.size()));
  std::string lines = imprint::shortenLongLines(withoutBidiControls(valid));
  g_free(valid);
  const std::string_view kept = imprint::leadingCharacters(lines, maxCharacters);
  if (kept.size() == lines.size()) return lines;
  return std::string(kept) + "…";
}

}  // namespace update
