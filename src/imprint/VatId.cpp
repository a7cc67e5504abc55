#include "imprint/VatId.h"

#include <algorithm>
#include <array>
#include <string>

namespace imprint {
namespace {

// A pattern character: '9' a digit, 'a' a letter, 'x' a letter or a digit;
// any other character stands for itself. "|" separates a country's patterns.
struct CountryPatterns {
  std::string_view country;
  std::string_view patterns;
};

// The number after the country letters, as the EU's VAT number check (VIES)
// accepts it, and the United Kingdom's (GD and HA: government departments
// and health authorities).
constexpr std::array<CountryPatterns, 29> kPatterns{{
    {"AT", "U99999999"},
    {"BE", "9999999999"},
    {"BG", "999999999|9999999999"},
    {"CY", "99999999a"},
    {"CZ", "99999999|999999999|9999999999"},
    {"DE", "999999999"},
    {"DK", "99999999"},
    {"EE", "999999999"},
    {"EL", "999999999"},
    {"ES", "x9999999x"},
    {"FI", "99999999"},
    {"FR", "xx999999999"},
    {"GB", "999999999|999999999999|GD999|HA999"},
    {"HR", "99999999999"},
    {"HU", "99999999"},
    {"IE", "9999999a|9999999aa|9x99999a"},
    {"IT", "99999999999"},
    {"LT", "999999999|999999999999"},
    {"LU", "99999999"},
    {"LV", "99999999999"},
    {"MT", "99999999"},
    {"NL", "999999999B99"},
    {"PL", "9999999999"},
    {"PT", "999999999"},
    {"RO", "99|999|9999|99999|999999|9999999|99999999|999999999|9999999999"},
    {"SE", "999999999999"},
    {"SI", "99999999"},
    {"SK", "9999999999"},
    {"XI", "999999999|999999999999|GD999|HA999"},
}};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return c >= 'A' && c <= 'Z'; }

bool matches(std::string_view number, std::string_view pattern) {
  if (number.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < number.size(); ++i) {
    const char c = number[i];
    const bool ok = pattern[i] == '9'   ? isDigit(c)
                    : pattern[i] == 'a' ? isLetter(c)
                    : pattern[i] == 'x' ? isDigit(c) || isLetter(c)
                                        : c == pattern[i];
    if (!ok) return false;
  }
  return true;
}

// Upper case, without the separators people write between groups.
std::string compacted(std::string_view text) {
  std::string compact;
  for (char c : text) {
    if (c == ' ' || c == '.' || c == '-') continue;
    compact += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return compact;
}

}  // namespace

bool isGermanVatId(std::string_view text) { return compacted(text).starts_with("DE"); }

bool looksLikeVatId(std::string_view text) {
  const std::string compact = compacted(text);
  if (compact.size() < 2) return false;
  const std::string_view country = std::string_view(compact).substr(0, 2);
  const std::string_view number = std::string_view(compact).substr(2);
  const auto found = std::find_if(kPatterns.begin(), kPatterns.end(),
                                  [&](const CountryPatterns& p) { return p.country == country; });
  if (found == kPatterns.end()) return false;
  std::string_view patterns = found->patterns;
  while (true) {
    const auto bar = patterns.find('|');
    if (matches(number, patterns.substr(0, bar))) return true;
    if (bar == std::string_view::npos) return false;
    patterns.remove_prefix(bar + 1);
  }
}

}  // namespace imprint
