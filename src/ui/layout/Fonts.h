// Font sizes and weights of single controls.
#pragma once

#include <gtkmm.h>

#include "ui/layout/TextScale.h"

namespace ui {

// Sets the label's font size in pixels as given, the text scale applied.
// A font size in pixels and the weight, as a label's attributes; a caller
// may add more (underline, colour) before setting them.
inline Pango::AttrList fontAttributes(double pixels, bool bold = false) {
  Pango::AttrList attributes;
  auto size = Pango::Attribute::create_attr_size_absolute(static_cast<int>(pixels * PANGO_SCALE));
  attributes.insert(size);
  if (bold) {
    auto weight = Pango::Attribute::create_attr_weight(Pango::WEIGHT_BOLD);
    attributes.insert(weight);
  }
  return attributes;
}

inline void setFontPixels(Gtk::Label& label, double pixels, bool bold = false) {
  Pango::AttrList attributes = fontAttributes(pixels, bold);
  label.set_attributes(attributes);
}

// Sets the label's font size (the system font otherwise). The window layouts
// were drawn for sizes in typographic points at 72 dots per inch, where a
// point is a pixel; taking the size in pixels keeps every text inside its
// rectangle on a 96-dpi desktop too. Like the rectangles, the size follows
// the desktop's text scale.
inline void setFont(Gtk::Label& label, double points, bool bold = false) {
  setFontPixels(label, scaled(points), bold);
}

// The font's size in pixels; a size in points counts at the desktop's
// resolution, so that the font can be stepped down in pixels.
inline double pixelSizeOf(const Pango::FontDescription& font) {
  const double size = static_cast<double>(font.get_size()) / PANGO_SCALE;
  return font.get_size_is_absolute() ? size : size * scaled(96.0) / 72.0;
}

// Steps the font down from its size until the layout's text fits width by
// height pixels; returns the size in pixels, the layout set to it.
double stepFontDownToFit(const Glib::RefPtr<Pango::Layout>& layout, Pango::FontDescription font,
                         int width, int height);

// Gives the label the largest font, up to the system font, at which its text
// (wrapped, when the label wraps) fits the box in design pixels at the text
// scale.
void fitText(Gtk::Label& label, Size designBox);

}  // namespace ui
