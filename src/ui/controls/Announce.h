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

// A list that may be cut after its lines (ellipsized) given a new text: whole
// in the tooltip when cut, and spoken anew. An unchanged text is left alone,
// so that nothing is spoken twice.
inline void showListAnew(Gtk::Label& list, const Glib::ustring& text) {
  if (list.get_text() == text) return;
  list.set_text(text);
  if (pango_layout_is_ellipsized(list.get_layout()->gobj()))
    list.set_tooltip_text(text);
  else
    list.set_has_tooltip(false);
  announceAnew(list);
}

}  // namespace ui
