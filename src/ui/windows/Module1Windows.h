// The module values that only the windows use. The stored imprint record,
// the company details and the stored link address are in imprint/Module1.h.
#pragma once

#include <cstdint>
#include <string>

namespace Module1 {

// The word the four style tiles show: "Haftungs-", or "ausschluss" under the pointer.
extern std::string ButtonText;

// Swatch borders in dark and light appearance, 0xRRGGBB.
inline constexpr std::uint32_t colorBorder_dm = 0xFFFFFF;
inline constexpr std::uint32_t colorBorder_ndm = 0x000000;

// True while the about window is open.
bool wAboutIsOpen();

}  // namespace Module1
