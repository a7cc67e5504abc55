#pragma once
#include <gtkmm.h>
class App : public Gtk::Application {
 public:
  static Glib::RefPtr<App> create();
 protected:
  App();
};
