// Colours given as 0xRRGGBB, handed to cairo.
#pragma once

#include <gtkmm.h>

#include <cstdint>

namespace ui {

inline void setSourceColour(const Cairo::RefPtr<Cairo::Context>& cr, std::uint32_t rgb) {
  cr->set_source_rgb(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                     (rgb & 0xFF) / 255.0);
}

}  // namespace ui
