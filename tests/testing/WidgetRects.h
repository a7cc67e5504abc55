// Where a widget stands, for the window tests that compare rectangles.
#pragma once

#include <gtkmm.h>

#include "ui/layout/AnchoredGeometry.h"

namespace testing_env {

// The widget's allocation in the coordinates of an ancestor (its window).
inline ui::Rect rectIn(Gtk::Widget& widget, Gtk::Widget& ancestor) {
  int x = 0, y = 0;
  widget.translate_coordinates(ancestor, 0, 0, x, y);
  return {x, y, widget.get_allocated_width(), widget.get_allocated_height()};
}

inline bool inside(const ui::Rect& inner, const ui::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

}  // namespace testing_env
