/*
 * Removes every space from the text, then checks the 17 characters left: "DE" in either letter
 * case, nine digits, a hyphen and five digits.
 */
#include "imprint/BusinessId.h"

#include <algorithm>
#include <string>

namespace imprint {

bool looksLikeBusinessId(std::string_view text) {
  std::string compact;
  for (char c : text)
    if (c != ' ') compact += c;
  if (compact.size() != 17) return false;
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // Indexes 2 to 10 hold the nine digits, 11 the hyphen and 12 to 16 the five digits, so "de
  // 123456789 - 00001" becomes 17 characters and passes.
  return (compact[0] == 'D' || compact[0] == 'd') && (compact[1] == 'E' || compact[1] == 'e') &&
         std::all_of(compact.begin() + 2, compact.begin() + 11, isDigit) && compact[11] == '-' &&
         std::all_of(compact.begin() + 12, compact.end(), isDigit);
}

}  // namespace imprint
