#include "update/WebAddress.h"

#include <algorithm>
#include <array>

namespace update {
namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
    return p == ((t >= 'A' && t <= 'Z') ? char(t - 'A' + 'a') : t);
  });
}

bool isBlankOrControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7F;
}

}  // namespace

bool isWebAddress(std::string_view address) {
  constexpr std::array<std::string_view, 2> kSchemes{"http://", "https://"};
  for (const std::string_view scheme : kSchemes) {
    if (!startsWithIgnoringCase(address, scheme)) continue;
    const std::string_view rest = address.substr(scheme.size());
    return !rest.empty() && std::none_of(address.begin(), address.end(), isBlankOrControl);
  }
  return false;
}

}  // namespace update
