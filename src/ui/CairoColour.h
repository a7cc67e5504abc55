// Colours given as 0xRRGGBB, handed to cairo.
#pragma once

#include <gtkmm.h>

#include <cstdint>

namespace ui {

inline void setSourceColour(const Cairo::RefPtr<Cairo::Context>& cr, std::uint32_t rgb) {
  cr->set_source_rgb(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                     (rgb & 0xFF) / 255.0);
}

// Perceived lightness below the middle: a focus indicator on it is drawn light.
inline bool isDarkColour(std::uint32_t rgb) {
  const unsigned red = (rgb >> 16) & 0xFF, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
  return red * 299 + green * 587 + blue * 114 < 128 * 1000;
}

}  // namespace ui
