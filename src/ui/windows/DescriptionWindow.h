// The app-information window: the program's description in a larger,
// scrollable text that closes at a click.
#pragma once

#include <gtkmm.h>

#include "ui/layout/AnchoredLayout.h"
#include "ui/windowing/WindowLifetime.h"

class DescriptionWindow : public Gtk::Window, public ui::SingleInstance<DescriptionWindow> {
 public:
  Gtk::ScrolledWindow TextArea1Scroll;
  Gtk::TextView TextArea1;

  void TextArea1_Open();
  bool TextArea1_MouseDown(GdkEventButton*);

 protected:
  void on_hide() override;

 private:
  friend class ui::SingleInstance<DescriptionWindow>;
  DescriptionWindow();

  ui::AnchoredLayout layout_;
  Glib::RefPtr<Gtk::CssProvider> colours_;
};
