/*
 * Turns colours into the six-digit hexadecimal text the disclaimer service's link takes, joins the
 * four into one list, and builds the link address around such a list.
 */
#include "disclaimer/LinkColours.h"

#include <cstdio>

#include "BuildConfig.h"

namespace disclaimer {

std::string hexColour(std::uint32_t colour) {
  char text[7];
  // The mask keeps the output at six digits: 0x80FF8000 prints as FF8000, which fills text's six
  // characters plus its terminator.
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour & 0xFFFFFF));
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

std::string defaultDisclaimerLink() {
  return std::string(build::disclaimerServiceBase) +
         "/disclaimer.htm?farbe=FFFFFF/000000/000080/008040";
}

}  // namespace disclaimer
