// Font sizes and weights of single controls.
#pragma once

#include <gtkmm.h>

namespace ui {

// Sets the label's font size in points (the system font otherwise).
inline void setFont(Gtk::Label& label, double points, bool bold = false) {
  Pango::AttrList attributes;
  auto size = Pango::Attribute::create_attr_size(static_cast<int>(points * PANGO_SCALE));
  attributes.insert(size);
  if (bold) {
    auto weight = Pango::Attribute::create_attr_weight(Pango::WEIGHT_BOLD);
    attributes.insert(weight);
  }
  label.set_attributes(attributes);
}

}  // namespace ui
