// The app-information window: the program's description in a larger,
// scrollable text that closes at a click.
#pragma once

#include <gtkmm.h>

#include "ui/AnchoredLayout.h"

class wAppInfo : public Gtk::Window {
 public:
  // The open window, or a new one; shown and brought to the front.
  static wAppInfo& instance();
  static wAppInfo* existing();
  ~wAppInfo() override;

  Gtk::ScrolledWindow TextArea1Scroll;
  Gtk::TextView TextArea1;

  void TextArea1_Open();
  bool TextArea1_MouseDown(GdkEventButton*);

 protected:
  void on_hide() override;

 private:
  wAppInfo();

  static wAppInfo* current_;
  ui::AnchoredLayout layout_;
  Glib::RefPtr<Gtk::CssProvider> colours_;
};
