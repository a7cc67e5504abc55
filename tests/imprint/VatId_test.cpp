#include "imprint/VatId.h"

#include <gtest/gtest.h>

namespace {

TEST(VatId, LooksLikeOneByItsCountrysPattern) {
  const std::pair<const char*, bool> cases[] = {
      {"DE123456789", true},
      {"DE 123 456 789", true},  // grouped as printed on letters
      {"de123456789", true},
      {"DE12345678", false},  // one digit short
      {"DE1234567890", false},
      {"DE12345678X", false},
      {"123456789", false},  // no country
      {"D", false},
      {"US123456789", false},  // not a country with such a number
      {"ATU12345678", true},
      {"AT12345678", false},  // Austria's numbers begin with U
      {"NL123456789B01", true},
      {"FRXX123456789", true},
      {"ESX1234567Y", true},
      {"IE1234567WA", true},
      {"EL123456789", true},
      {"GR123456789", false},  // Greece is EL
      {"RO12", true},
      {"RO12345678901", false},
      {"XIGD123", true},
      {"DE123456789 ", true},
      {"DE123456789!", false},
      {"DE12345678９", false},  // a full-width digit is no digit here
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(imprint::looksLikeVatId(text), expected) << text;
}

}  // namespace
