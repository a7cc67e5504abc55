/*
 * Checks shortenLongLines. A line longer than the limit, counted in characters, keeps that many
 * characters and gains "…". Shorter lines and empty lines stay as they are.
 */
#include <gtest/gtest.h>

#include "imprint/PreviewText.h"

namespace {

TEST(PreviewText, ShortensOnlyLinesBeyondTheLimit) {
  struct Case {
    std::string text;
    std::size_t limit;
    std::string shown;
  };
  const Case cases[] = {
      {"short\nlines", 5, "short\nlines"},
      {"abcdefgh\nxy\n", 3, "abc…\nxy\n"},
      {"äöüäöü", 4, "äöüä…"},  // counted in characters, never cut inside one
      {"\n\n", 1, "\n\n"},
      {"x", 0, "…"},
  };
  for (const auto& c : cases) EXPECT_EQ(imprint::shortenLongLines(c.text, c.limit), c.shown) << c.text;
}

TEST(PreviewText, KeepsAMegabyteLineBoundedAndTheRestWhole) {
  const std::string text = "Imprint\n" + std::string(1 << 20, 'x') + "\nCity";
  const std::string shown = imprint::shortenLongLines(text);
  // The default limit is kPreviewLineLimit. A line of 1 MiB is cut to that many 'x' plus "…".
  EXPECT_EQ(shown, "Imprint\n" + std::string(imprint::kPreviewLineLimit, 'x') + "…\nCity");
}

}  // namespace
