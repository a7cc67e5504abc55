// A label that receives mouse presses (plain GTK labels have no window for them).
#pragma once

#include <gtkmm.h>

namespace ui {

class ClickableLabel : public Gtk::EventBox {
 public:
  ClickableLabel() {
    set_visible_window(false);  // the background behind it shows through
    add_events(Gdk::BUTTON_PRESS_MASK);
    add(label_);
  }
  Gtk::Label& label() { return label_; }

 private:
  Gtk::Label label_;
};

}  // namespace ui
