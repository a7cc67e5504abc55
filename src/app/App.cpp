#include "app/App.h"
#include "BuildConfig.h"
App::App() : Gtk::Application(build::appId) {}
Glib::RefPtr<App> App::create() { return Glib::RefPtr<App>(new App()); }
