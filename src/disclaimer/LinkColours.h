// The four link colours and the link address built from them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace disclaimer {

// Background, text, link and visited-link colour, 0xRRGGBB, as every run starts.
inline constexpr std::array<std::uint32_t, 4> kInitialColours{0xFFFFFF, 0x000000, 0x0000A0,
                                                              0x008040};

// Six upper-case hexadecimal digits, red first, leading zeros kept. Bits above
// the 24 colour bits (an alpha byte, say) are ignored so the form stays six digits.
std::string hexColour(std::uint32_t colour);

// The colour list `Farbe`: the four colours in their six-digit form joined by "/".
std::string colourList(const std::array<std::uint32_t, 4>& colours);

// The service's disclaimer page for a colour list; an empty list gives an
// address that ends in "farbe=".
std::string linkAddress(std::string_view farbe);

// The stored link address until one is read: the link in the design's
// colours, as the preferences window first shows it.
std::string defaultDisclaimerLink();

}  // namespace disclaimer
