// Colours given as 0xRRGGBB: split into channels (the one place that does),
// handed to cairo, GDK and Pango, or written as CSS writes them.
#pragma once

#include <gtkmm.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace ui {

// Each channel 0 to 255.
struct Channels {
  unsigned red, green, blue;
  // Pango and GDK's older calls count 0 to 65535.
  guint16 red16() const { return guint16(red * 257); }
  guint16 green16() const { return guint16(green * 257); }
  guint16 blue16() const { return guint16(blue * 257); }
};

inline Channels channelsOf(std::uint32_t rgb) {
  return {(rgb >> 16) & 0xFFu, (rgb >> 8) & 0xFFu, rgb & 0xFFu};
}

inline Gdk::RGBA rgbaOf(std::uint32_t rgb) {
  const Channels c = channelsOf(rgb);
  Gdk::RGBA colour;
  colour.set_rgba(c.red / 255.0, c.green / 255.0, c.blue / 255.0, 1.0);
  return colour;
}

inline void setSourceColour(const Cairo::RefPtr<Cairo::Context>& cr, std::uint32_t rgb) {
  const Channels c = channelsOf(rgb);
  cr->set_source_rgb(c.red / 255.0, c.green / 255.0, c.blue / 255.0);
}

// "#RRGGBB".
inline std::string colourText(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFFu));
  return text;
}

// Perceived lightness below the middle: a focus indicator on it is drawn light.
inline bool isDarkColour(std::uint32_t rgb) {
  const Channels c = channelsOf(rgb);
  return c.red * 299 + c.green * 587 + c.blue * 114 < 128 * 1000;
}

}  // namespace ui
