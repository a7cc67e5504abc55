/*
 * An event box that takes button presses for its label and keeps its accessible name equal to the
 * label text on every change; in link mode it swaps the cursor on enter and leave.
 */
#include "ui/controls/ClickableLabel.h"

namespace ui {

ClickableLabel::ClickableLabel() : Glib::ObjectBase("KalventoClickableLabel") {
  set_visible_window(false);  // the background behind it shows through
  add_events(Gdk::BUTTON_PRESS_MASK);
  add(label_);
  setRole(ATK_ROLE_PUSH_BUTTON);
  label_.property_label().signal_changed().connect(
      [this] { setAccessibleName(label_.get_text()); });
}

void ClickableLabel::showAsLink() {
  link_ = true;
  add_events(Gdk::ENTER_NOTIFY_MASK | Gdk::LEAVE_NOTIFY_MASK);
  setRole(ATK_ROLE_LINK);
}

bool ClickableLabel::on_enter_notify_event(GdkEventCrossing* event) {
  // The cursor changes only in link mode and once realized, since get_window is null before that;
  // the base handler runs either way.
  if (auto window = get_window(); window && link_)
    window->set_cursor(Gdk::Cursor::create(get_display(), "pointer"));
  return Gtk::EventBox::on_enter_notify_event(event);
}

bool ClickableLabel::on_leave_notify_event(GdkEventCrossing* event) {
  if (auto window = get_window(); window && link_) window->set_cursor();
  return Gtk::EventBox::on_leave_notify_event(event);
}

}  // namespace ui
