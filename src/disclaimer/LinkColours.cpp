#include "disclaimer/LinkColours.h"

#include "BuildConfig.h"

namespace disclaimer {

std::string hexColour(std::uint32_t colour) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(6, '0');
  for (int i = 5; i >= 0; --i) {
    text[static_cast<std::size_t>(i)] = kDigits[colour & 0xF];
    colour >>= 4;
  }
  return text;
}

std::string colourList(const std::array<std::uint32_t, 4>& colours) {
  std::string list;
  for (std::uint32_t colour : colours) {
    if (!list.empty()) list += '/';
    list += hexColour(colour);
  }
  return list;
}

std::string linkAddress(std::string_view farbe) {
  std::string address = build::disclaimerServiceBase;
  address += "/disclaimer.htm?farbe=";
  address += farbe;
  return address;
}

}  // namespace disclaimer
