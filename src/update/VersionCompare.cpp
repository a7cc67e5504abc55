#include "update/VersionCompare.h"

#include <algorithm>

namespace update {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Compares two digit runs by value without converting them, so that numbers
// beyond 64 bits still compare correctly. Returns <0, 0 or >0.
int compareDigitRuns(std::string_view a, std::string_view b) {
  auto stripZeros = [](std::string_view s) {
    const auto first = s.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : s.substr(first);
  };
  a = stripZeros(a);
  b = stripZeros(b);
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

// Different kinds rank text, then dot, then number.
int kindRank(int kind) {
  switch (kind) {
    case kTextKind:
      return 0;
    case kDotKind:
      return 1;
    default:
      return 2;
  }
}

}  // namespace

int getCharType(std::string_view piece) {
  if (piece == ".") return kDotKind;
  if (!piece.empty() && std::all_of(piece.begin(), piece.end(), isDigit)) return kNumberKind;
  return kTextKind;
}

void splitVersion(std::string_view text, std::vector<std::string>& tokens) {
  tokens.clear();
  // Bytes suffice: every byte of a multi-byte character is of the text kind,
  // and text runs merge, so characters are never cut apart.
  std::string current(text.substr(0, 1));
  int currentKind = getCharType(current);
  for (std::size_t i = 1; i < text.size(); ++i) {
    const std::string_view ch = text.substr(i, 1);
    const int kind = getCharType(ch);
    if (kind == currentKind && kind != kDotKind) {
      current += ch;
    } else {
      tokens.push_back(std::move(current));
      current = std::string(ch);
    }
    currentKind = kind;
  }
  tokens.push_back(std::move(current));
}

bool compareVersion(std::string_view candidate, std::string_view current) {
  std::vector<std::string> c;
  std::vector<std::string> r;
  splitVersion(candidate, c);
  splitVersion(current, r);

  const std::size_t common = std::min(c.size(), r.size());
  for (std::size_t i = 0; i < common; ++i) {
    const int kindC = getCharType(c[i]);
    const int kindR = getCharType(r[i]);
    if (kindC != kindR) return kindRank(kindC) > kindRank(kindR);
    int order = 0;
    if (kindC == kNumberKind) order = compareDigitRuns(c[i], r[i]);
    if (kindC == kTextKind) order = c[i].compare(r[i]);
    if (order != 0) return order > 0;
  }

  if (c.size() == r.size()) return false;
  const bool candidateLonger = c.size() > r.size();
  const std::string& firstExtra = candidateLonger ? c[common] : r[common];
  // More dots and numbers mean a later release; a text suffix marks a pre-release.
  if (getCharType(firstExtra) != kTextKind) return candidateLonger;
  return !candidateLonger;
}

}  // namespace update
