// The preferences window: edits the stored disclaimer link address.
#pragma once

#include <gtkmm.h>

#include "ui/layout/AnchoredLayout.h"
#include "ui/windowing/WindowLifetime.h"

class WindowSettings : public Gtk::Window, public ui::SingleInstance<WindowSettings> {
 public:
  Gtk::Label lbServiceHome;
  Gtk::Entry tfURL;
  Gtk::Button PushButton1;

  void tfURL_TextChange();
  void PushButton1_Action() { close(); }

 protected:
  void on_hide() override;

 private:
  friend class ui::SingleInstance<WindowSettings>;
  // Private, with ui::SingleInstance<WindowSettings> as a friend, so only that base can construct
  // the window and code elsewhere cannot build one directly.
  WindowSettings();
  void Event_Open();

  ui::AnchoredLayout layout_;
};
