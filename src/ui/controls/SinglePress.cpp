#include "ui/controls/SinglePress.h"

#include "ui/controls/KeyboardControl.h"

namespace ui {

bool isSinglePress(const GdkEventButton* event) {
  return event == nullptr || event->type == GDK_BUTTON_PRESS;
}

void onPress(Gtk::Widget& control, sigc::slot<bool(GdkEventButton*)> handler) {
  // First, so that the handler's result decides whether the press goes on.
  control.signal_button_press_event().connect(handler, false);
  if (KeyboardBehaviour* keys = KeyboardBehaviour::of(control.gobj()))
    keys->signal_pressed().connect([handler]() mutable { handler(nullptr); });
}

void onSinglePress(Gtk::Widget& control, sigc::slot<bool()> handler) {
  onPress(control, [handler](GdkEventButton* event) mutable {
    return isSinglePress(event) ? handler() : false;
  });
}

}  // namespace ui
