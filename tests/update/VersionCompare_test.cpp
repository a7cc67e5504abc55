/*
 * Tests for the version helpers: getCharType classifies a string, splitVersion breaks text into
 * digit runs, lone dots and other runs, and compareVersion reports whether the first version is
 * strictly newer than the second. Fixed tables pin exact results. Seeded random loops check that
 * digit runs compare by value, and that no version is newer than itself or newer in both
 * directions.
 */
#include "update/VersionCompare.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using update::compareVersion;
using update::splitVersion;

// Per these cases, 1 comes back only for non-empty all-digit text, 3 only for a single dot, and 2
// for anything else, including empty text and two dots.
TEST(VersionCompare, CharTypes) {
  EXPECT_EQ(update::getCharType("7"), 1);
  EXPECT_EQ(update::getCharType("0310"), 1);
  EXPECT_EQ(update::getCharType("."), 3);
  EXPECT_EQ(update::getCharType(".."), 2);
  EXPECT_EQ(update::getCharType(""), 2);
  EXPECT_EQ(update::getCharType(" "), 2);
  EXPECT_EQ(update::getCharType("1a"), 2);
}

TEST(VersionCompare, SplitsIntoRunsWithDotsAlone) {
  struct Case {
    const char* text;
    std::vector<std::string> tokens;
  };
  const Case cases[] = {
      {"1.10.2b3", {"1", ".", "10", ".", "2", "b", "3"}},
      {"2.0 beta", {"2", ".", "0", " beta"}},
      {"1..2", {"1", ".", ".", "2"}},
      {"", {""}},
      {".", {"."}},
      {"b\xC3\xA9ta2", {"b\xC3\xA9ta", "2"}},
  };
  for (const auto& c : cases) {
    // The stale entries check that splitVersion replaces the vector's contents rather than
    // appending to them.
    std::vector<std::string> tokens{"left", "over"};
    splitVersion(c.text, tokens);
    EXPECT_EQ(tokens, c.tokens) << c.text;
  }
}

// Leading zeros do not count ("1.03" equals "1.3"). An extra component makes a version newer
// ("1.3.0" beats "1.3"), while a text suffix makes it older ("1.3.2b" loses to "1.3.2").
TEST(VersionCompare, WorkedTable) {
  struct Case {
    const char* candidate;
    const char* current;
    bool newer;
  };
  const Case cases[] = {
      {"1.3.3", "1.3.2", true},    {"1.3.2", "1.3.2", false},    {"1.3.1", "1.3.2", false},
      {"1.10", "1.9", true},       {"2.0", "1.9.9", true},       {"1.03", "1.3", false},
      {"1.3", "1.03", false},      {"1.3.2.1", "1.3.2", true},   {"1.3", "1.3.0", false},
      {"1.3.0", "1.3", true},      {"1.3.2b", "1.3.2", false},   {"1.3.2", "1.3.2b", true},
      {"1.3.2b", "1.3.2a", true},  {"1.3.2b2", "1.3.2b1", true}, {"1.0b10", "1.0b", true},
      {"", "1.3.2", false},        {"1.3.2", "", true},          {"1.2", "1..2", true},
      {"1..2", "1.2", false},      {"2.0 beta", "2.0", false},   {"2.0", "2.0 beta", true},
      {"1.3.2B", "1.3.2b", false},  // text compares bytewise: "B" sorts before "b"
  };
  for (const auto& c : cases)
    EXPECT_EQ(compareVersion(c.candidate, c.current), c.newer)
        << '"' << c.candidate << "\" vs \"" << c.current << '"';
}

TEST(VersionCompare, NumbersBeyondSixtyFourBitsCompareByValue) {
  const std::string big = "123456789012345678901234567890";  // 30 digits
  EXPECT_TRUE(compareVersion("1." + big, "1.123456789012345678901234567889"));
  EXPECT_FALSE(compareVersion("1.123456789012345678901234567889", "1." + big));
  // Leading zeros still do not count past 64 bits, so neither side is newer.
  EXPECT_FALSE(compareVersion("1.000" + big, "1." + big));
  EXPECT_FALSE(compareVersion("1." + big, "1.000" + big));
  EXPECT_TRUE(compareVersion("1." + big, "1.18446744073709551615"));  // UINT64_MAX
  EXPECT_FALSE(compareVersion("1.18446744073709551615", "1." + big));
}

TEST(VersionCompare, NumbersCompareLikeTheirValues) {
  std::mt19937_64 random(20261130);
  auto withZeros = [&](std::uint64_t n) {
    // Prepends zero to two '0' characters, so 7 may become "007" with the same value.
    return std::string(random() % 3, '0') + std::to_string(n);
  };
  for (int i = 0; i < 2000; ++i) {
    // Small values often, so that equal pairs occur too.
    const std::uint64_t a = (i % 2) ? random() : random() % 20;
    const std::uint64_t b = (i % 2) ? random() : random() % 20;
    const std::string candidate = "2." + withZeros(a);
    const std::string current = "2." + withZeros(b);
    // Equal values must give false, since newer means strictly greater.
    EXPECT_EQ(compareVersion(candidate, current), a > b) << candidate << " vs " << current;
  }
}

std::string randomVersion(std::mt19937& random) {
  static const char* const kPieces[] = {"0", "1", "2", "10",    "007", ".",
                                        ".", "b", "a", " beta", "rc"};
  std::string text;
  // Lengths run from 0 to 6 pieces, so empty versions occur too.
  const int length = int(random() % 7);
  for (int i = 0; i < length; ++i) text += kPieces[random() % std::size(kPieces)];
  return text;
}

TEST(VersionCompare, NeverNewerBothWaysNorNewerThanItself) {
  std::mt19937 random(4711);
  for (int i = 0; i < 5000; ++i) {
    const std::string a = randomVersion(random);
    const std::string b = randomVersion(random);
    EXPECT_FALSE(compareVersion(a, a)) << '"' << a << '"';
    EXPECT_FALSE(compareVersion(a, b) && compareVersion(b, a)) << '"' << a << "\" / \"" << b << '"';
  }
}

}  // namespace
