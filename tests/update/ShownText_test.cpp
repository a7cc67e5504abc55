/*
 * Tests shownManifestText, which turns manifest text into what the update window shows. Invalid
 * UTF-8 is replaced, the listed bidirectional controls are dropped while right-to-left letters and
 * joiners stay, and the length is capped in characters with an ellipsis marking the cut.
 */
#include "update/ShownText.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using update::shownManifestText;

// Counts UTF-8 characters rather than bytes, because the limits are in characters.
long characters(const std::string& text) { return g_utf8_strlen(text.c_str(), -1); }

TEST(ShownManifestText, Table) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t limit;
    std::string expected;
  };
  const std::string longLine(5000, 'a');
  // A limit of 4 on six two-byte characters keeps four and appends an ellipsis. A single line of
  // more than 2,000 characters is cut to 2,000 plus an ellipsis even far below the overall limit,
  // and the lines after it stay.
  const Case cases[] = {
      {"short text stays", "1.4.0", 200, "1.4.0"},
      {"cut after the limit", "ääääää", 4, "ääää…"},
      {"invalid UTF-8 made valid", "1.4\xFF", 200, "1.4\xEF\xBF\xBD"},
      {"a right-to-left override dropped", "9.9.9\u202E1.0", 200, "9.9.91.0"},
      {"every bidirectional control dropped",
       "a\u200Eb\u200Fc\u061Cd\u202Ae\u202Bf\u202Cg\u202Dh\u2066i\u2067j\u2068k\u2069l", 200,
       "abcdefghijkl"},
      {"right-to-left letters and invisible joiners kept", "\u05E9\u05DC\u200D\u05D5\u05DD", 200,
       "\u05E9\u05DC\u200D\u05D5\u05DD"},
      {"a long line shortened as in the preview", "•" + longLine + "\n•b", 20000,
       "•" + longLine.substr(0, 1999) + "…\n•b"},
  };
  for (const auto& c : cases) EXPECT_EQ(shownManifestText(c.text, c.limit), c.expected) << c.name;
}

TEST(ShownManifestText, AMegabyteIsBoundedWhateverItsShape) {
  std::string shortLines;
  while (shortLines.size() < (1u << 20)) shortLines += "• item\n";
  for (const std::string& text : {std::string(1 << 20, 'n'), shortLines}) {
    const std::string shown = shownManifestText(text, update::kShownNotesCharacters);
    // The one extra character allowed is the ellipsis; a single megabyte line and many short lines
    // both end in one.
    EXPECT_LE(characters(shown), long(update::kShownNotesCharacters) + 1);
    EXPECT_EQ(shown.substr(shown.size() - 3), "…");
  }
}

}  // namespace
