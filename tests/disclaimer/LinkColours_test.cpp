#include "disclaimer/LinkColours.h"

#include <gtest/gtest.h>

#include <string>

#include "BuildConfig.h"

namespace disclaimer {
namespace {

TEST(HexColour, SixUpperCaseDigitsWithLeadingZeros) {
  struct Case {
    std::uint32_t colour;
    const char* text;
  };
  const Case cases[] = {
      {0x000000, "000000"}, {0x000001, "000001"},   {0x0000A0, "0000A0"},
      {0x00FF00, "00FF00"}, {0xFF0000, "FF0000"},   {0xabcdef, "ABCDEF"},
      {0xFFFFFF, "FFFFFF"}, {0xFF123456, "123456"},  // an alpha byte is not part of the colour
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hexColour(c.colour), c.text) << std::hex << c.colour;
  }
}

TEST(ColourList, JoinsTheFourColoursInOrder) {
  struct Case {
    std::array<std::uint32_t, 4> colours;
    const char* list;
  };
  const Case cases[] = {
      {kInitialColours, "FFFFFF/000000/0000A0/008040"},
      {{0xFFFFFF, 0x000000, 0xFF0000, 0x008040}, "FFFFFF/000000/FF0000/008040"},
      {{0x00FF00, 0x000A0B, 0x0000A0, 0x000000}, "00FF00/000A0B/0000A0/000000"},
  };
  for (const Case& c : cases) {
    const std::string list = colourList(c.colours);
    EXPECT_EQ(list, c.list);
    EXPECT_EQ(list.size(), 27u);
  }
}

TEST(LinkAddress, CarriesTheColourListAfterFarbe) {
  const std::string base = build::disclaimerServiceBase;
  ASSERT_FALSE(base.empty());

  // Before the window has built the colour list the address ends in "farbe=".
  EXPECT_EQ(linkAddress(""), base + "/disclaimer.htm?farbe=");
  EXPECT_EQ(linkAddress(colourList(kInitialColours)),
            base + "/disclaimer.htm?farbe=FFFFFF/000000/0000A0/008040");
}

}  // namespace
}  // namespace disclaimer
