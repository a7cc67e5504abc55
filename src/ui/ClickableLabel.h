// A label that receives mouse presses (plain GTK labels have no window for
// them), and that the keyboard reaches too: Space or Return presses it. Its
// accessible name follows its text unless it is given another.
#pragma once

#include <gtkmm.h>

#include "ui/KeyboardControl.h"

namespace ui {

class ClickableLabel : public KeyboardControl<Gtk::EventBox> {
 public:
  ClickableLabel() : Glib::ObjectBase("KalventoClickableLabel") {
    set_visible_window(false);  // the background behind it shows through
    add_events(Gdk::BUTTON_PRESS_MASK);
    add(label_);
    setRole(ATK_ROLE_PUSH_BUTTON);
    label_.property_label().signal_changed().connect(
        [this] { setAccessibleName(label_.get_text()); });
  }
  Gtk::Label& label() { return label_; }

 private:
  Gtk::Label label_;
};

}  // namespace ui
