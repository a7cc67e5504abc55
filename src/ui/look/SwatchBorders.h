// The border of the four colour swatches, 0xRRGGBB: white in dark
// appearance, black in light.
#pragma once

#include <cstdint>

namespace Module1 {

inline constexpr std::uint32_t colorBorder_dm = 0xFFFFFF;
inline constexpr std::uint32_t colorBorder_ndm = 0x000000;

}  // namespace Module1
