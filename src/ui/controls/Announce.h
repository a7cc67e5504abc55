// Making a screen reader speak a message again.
#pragma once

#include <gtkmm.h>

namespace ui {

// A widget with the notification role, hidden and shown again: Orca speaks a
// notification as it appears (the same text a second time too) and drops a
// mere change of its text. Both happen before the next frame: nothing
// flickers.
inline void announceAnew(Gtk::Widget& notification) {
  notification.hide();
  notification.show();
}

}  // namespace ui
