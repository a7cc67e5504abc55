/*
 * Runs press handlers only once per click, so the extra double-click event is ignored.
 */
#include "ui/SinglePress.h"

namespace ui {

bool isSinglePress(const GdkEventButton* event) {
  return event == nullptr || event->type == GDK_BUTTON_PRESS;
}

// Other presses return false, so the event goes on to other handlers.
void onSinglePress(Gtk::Widget& control, sigc::slot<bool()> handler) {
  control.signal_button_press_event().connect(
      [handler](GdkEventButton* event) { return isSinglePress(event) ? handler() : false; });
}

}  // namespace ui
