// Version texts as anything a manifest could carry. Input: up to three
// versions separated by line feeds (the last takes the rest).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "update/VersionCompare.h"

namespace {

using update::compareVersion;

void checkSplit(std::string_view text) {
  std::vector<std::string> tokens{"left over"};
  update::splitVersion(text, tokens);
  FUZZ_REQUIRE(!tokens.empty());
  std::string joined;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    joined += tokens[i];
    FUZZ_REQUIRE(!tokens[i].empty() || text.empty());
    const int kind = update::getCharType(tokens[i]);
    if (kind == update::kTextKind)
      FUZZ_REQUIRE(tokens[i].find_first_of(".0123456789") == std::string::npos);
    // Runs are as long as they can be: neighbours differ, except dot after dot.
    if (i > 0) {
      const int before = update::getCharType(tokens[i - 1]);
      FUZZ_REQUIRE(before != kind || kind == update::kDotKind);
    }
  }
  FUZZ_REQUIRE(joined == text);
}

// Neither newer than the other.
bool equivalent(std::string_view a, std::string_view b) {
  return !compareVersion(a, b) && !compareVersion(b, a);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view parts[3];
  std::string_view rest = input;
  for (int i = 0; i < 2; ++i) {
    const auto newline = rest.find('\n');
    if (newline == std::string_view::npos) break;
    parts[i] = rest.substr(0, newline);
    rest = rest.substr(newline + 1);
  }
  parts[2] = rest;
  const std::string_view a = parts[0], b = parts[1], c = parts[2];

  for (const auto v : parts) {
    checkSplit(v);
    FUZZ_REQUIRE(!compareVersion(v, v));
  }
  FUZZ_REQUIRE(!(compareVersion(a, b) && compareVersion(b, a)));
  FUZZ_REQUIRE(!(compareVersion(b, c) && compareVersion(c, b)));
  FUZZ_REQUIRE(!(compareVersion(a, c) && compareVersion(c, a)));
  // An order: newer-than and same-as are transitive.
  if (compareVersion(a, b) && compareVersion(b, c)) FUZZ_REQUIRE(compareVersion(a, c));
  if (equivalent(a, b) && equivalent(b, c)) FUZZ_REQUIRE(equivalent(a, c));
  if (equivalent(a, b)) FUZZ_REQUIRE(compareVersion(a, c) == compareVersion(b, c));
  return 0;
}
