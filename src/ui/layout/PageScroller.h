// A tab page that scrolls when the window is too small for it: a window
// that must fit a small screen at a large text scale keeps every control
// within reach. The page's previews give up their height first
// (AnchoredLayout::get_preferred_height_vfunc); the page scrolls only when
// that is not enough.
#pragma once

#include <gtkmm.h>

#include "ui/layout/AnchoredLayout.h"

namespace ui {

class PageScroller : public Gtk::ScrolledWindow {
 public:
  PageScroller();
  // Shows the page inside; the keyboard focus scrolls a control into view.
  void hold(AnchoredLayout& page);
};

}  // namespace ui
