#include "app/App.h"

#include "BuildConfig.h"
#include "support/BuildStrings.h"
#include "ui/windows/ReadWritePrefs.h"
#include "ui/windows/Window1.h"

namespace {

// The GTK the program runs with, which may be newer than the one it was
// built against.
std::string runningToolkitVersion() {
  return std::to_string(gtk_get_major_version()) + "." + std::to_string(gtk_get_minor_version()) +
         "." + std::to_string(gtk_get_micro_version());
}

}  // namespace

App::App() : Gtk::Application(build::appId) {
  Glib::set_application_name("Kalvento");
  signal_shutdown().connect(sigc::mem_fun(*this, &App::Event_Shutdown));
}

Glib::RefPtr<App> App::create() { return Glib::RefPtr<App>(new App()); }

void App::on_startup() {
  Gtk::Application::on_startup();
  setUpShell();
  Event_Open();
}

void App::on_activate() { Event_Activate(); }

void App::Event_Shutdown() {
  // Quitting counts as leaving the field being edited: what was just typed
  // is saved.
  if (Window1* window = Window1::existing()) window->saveFieldBeingEdited();
}

void App::Event_Open() {
  Module1::readPrefs();
  Window1::instance();  // the main window opens on the stored data
  ModuleError::ToolkitVersion = runningToolkitVersion();
  ModuleError::MakeBuildString(0);
  ModuleError::MakePlatformString();  // uname(2): no subprocess, no wait
  // Quit-on-last-window: a Gtk::Application ends once its last window closes.
}

void App::Event_Activate() {
  // A second launch lands here too: the running program shows its window.
  Window1::instance().present();
}
