// The border of the four colour swatches, 0xRRGGBB: white in dark
// appearance, black in light.
#pragma once

#include <cstdint>

namespace ui {

inline constexpr std::uint32_t kSwatchBorderDark = 0xFFFFFF;
inline constexpr std::uint32_t kSwatchBorderLight = 0x000000;

}  // namespace ui
