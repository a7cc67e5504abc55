// A label that receives mouse presses (plain GTK labels have no window for
// them), and that the keyboard reaches too: Space or Return presses it. Its
// accessible name follows its text unless it is given another. Shown as a
// link, it has a pointing hand over it and a screen reader calls it a link.
#pragma once

#include <gtkmm.h>

#include "ui/controls/KeyboardControl.h"

namespace ui {

class ClickableLabel : public KeyboardControl<Gtk::EventBox> {
 public:
  ClickableLabel();
  Gtk::Label& label() { return label_; }
  // A link: the pointing hand while the pointer is over it, and the link role.
  void showAsLink();

 protected:
  bool on_enter_notify_event(GdkEventCrossing* event) override;
  bool on_leave_notify_event(GdkEventCrossing* event) override;

 private:
  Gtk::Label label_;
  bool link_ = false;
};

}  // namespace ui
