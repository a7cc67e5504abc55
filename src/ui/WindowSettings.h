// The preferences window: edits the stored disclaimer link address.
#pragma once

#include <gtkmm.h>

#include "ui/AnchoredLayout.h"

class WindowSettings : public Gtk::Window {
 public:
  // The open preferences window, or a new one, shown and brought to the front.
  static WindowSettings& instance();
  static WindowSettings* existing();
  ~WindowSettings() override;

  Gtk::Label lbServiceHome;
  Gtk::Entry tfURL;
  Gtk::Button PushButton1;

  void tfURL_TextChange();
  void PushButton1_Action() { close(); }

 protected:
  void on_hide() override;

 private:
  WindowSettings();
  void Event_Open();

  static WindowSettings* current_;
  ui::AnchoredLayout layout_;
};
