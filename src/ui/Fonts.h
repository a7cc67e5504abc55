// Font sizes and weights of single controls.
#pragma once

#include <gtkmm.h>

namespace ui {

// Sets the label's font size (the system font otherwise). The window layouts
// were drawn for sizes in typographic points at 72 dots per inch, where a
// point is a pixel; taking the size in pixels keeps every text inside its
// rectangle on a 96-dpi desktop too.
inline void setFont(Gtk::Label& label, double points, bool bold = false) {
  Pango::AttrList attributes;
  auto size = Pango::Attribute::create_attr_size_absolute(static_cast<int>(points * PANGO_SCALE));
  attributes.insert(size);
  if (bold) {
    auto weight = Pango::Attribute::create_attr_weight(Pango::WEIGHT_BOLD);
    attributes.insert(weight);
  }
  label.set_attributes(attributes);
}

}  // namespace ui
