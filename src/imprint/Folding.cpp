/*
 * Makes comparison keys by casefolding the text with GLib, then dropping spaces, tabs and dots.
 */
#include "imprint/Folding.h"

#include <glib.h>

#include <memory>

namespace imprint {

std::string foldForComparison(std::string_view text) {
  // GLib allocates the folded copy; the unique_ptr frees it.
  const std::unique_ptr<char, decltype(&g_free)> folded(
      g_utf8_casefold(text.data(), static_cast<gssize>(text.size())), &g_free);
  std::string result;
  for (const char* c = folded.get(); *c; ++c)
    if (*c != ' ' && *c != '.' && *c != '\t') result += *c;
  return result;
}

}  // namespace imprint
