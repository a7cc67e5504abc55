#include "update/ShownText.h"

#include <glib.h>

#include "imprint/PreviewText.h"

namespace update {

std::string shownManifestText(std::string_view text, std::size_t maxCharacters) {
  gchar* valid = g_utf8_make_valid(text.data(), gssize(text.size()));
  std::string lines = imprint::shortenLongLines(valid);
  g_free(valid);
  const std::string_view kept = imprint::leadingCharacters(lines, maxCharacters);
  if (kept.size() == lines.size()) return lines;
  return std::string(kept) + "…";
}

}  // namespace update
