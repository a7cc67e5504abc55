// Colours given as 0xRRGGBB, handed to cairo or written as CSS writes them.
#pragma once

#include <gtkmm.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace ui {

inline void setSourceColour(const Cairo::RefPtr<Cairo::Context>& cr, std::uint32_t rgb) {
  cr->set_source_rgb(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                     (rgb & 0xFF) / 255.0);
}

// "#RRGGBB".
inline std::string colourText(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFFu));
  return text;
}

// Perceived lightness below the middle: a focus indicator on it is drawn light.
inline bool isDarkColour(std::uint32_t rgb) {
  const unsigned red = (rgb >> 16) & 0xFF, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
  return red * 299 + green * 587 + blue * 114 < 128 * 1000;
}

}  // namespace ui
