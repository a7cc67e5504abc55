#include "ui/layout/PageScroller.h"

namespace ui {

PageScroller::PageScroller() {
  set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  set_shadow_type(Gtk::SHADOW_NONE);
  set_can_focus(false);
}

void PageScroller::hold(AnchoredLayout& page) {
  add(page);
  // The page stands where it did without a scroller: no frame of its own.
  if (auto* viewport = dynamic_cast<Gtk::Viewport*>(get_child()))
    viewport->set_shadow_type(Gtk::SHADOW_NONE);
  page.set_focus_vadjustment(get_vadjustment());
}

}  // namespace ui
