#include "app/App.h"

#include "BuildConfig.h"
#include "support/BuildStrings.h"
#include "ui/settings/ReadWritePrefs.h"
#include "ui/windowing/AfterFirstFrame.h"
#include "ui/windows/MainWindow.h"

namespace {

// The GTK the program runs with, which may be newer than the one it was
// built against.
std::string runningToolkitVersion() {
  return std::to_string(gtk_get_major_version()) + "." + std::to_string(gtk_get_minor_version()) +
         "." + std::to_string(gtk_get_micro_version());
}

// gtkmm's constructor of Gtk::Application opens the display (gtk_init) before
// GApplication has read the options, so --version and --help would need one.
// The object is made of the class gtkmm registers instead, without that
// constructor; GTK opens the display in the application's start-up, which
// runs only once the options are read and no option ended the program.
class RegisteredClass : public Glib::Class {
 public:
  explicit RegisteredClass(GType type) {
    gtype_ = type;
    class_init_func_ = nullptr;
  }
};

Glib::ConstructParams applicationProperties() {
  Gtk::Main::init_gtkmm_internals();
  static const RegisteredClass applicationClass(Gtk::Application::get_type());
  // Files a launcher passes are taken as a plain launch (App::on_open).
  return Glib::ConstructParams(applicationClass, "application-id", build::appId, "flags",
                               G_APPLICATION_HANDLES_OPEN, nullptr);
}

}  // namespace

App::App() : Gtk::Application(applicationProperties()) {
  Glib::set_application_name("Kalvento");
  signal_shutdown().connect(sigc::mem_fun(*this, &App::Event_Shutdown));
  setUpCommandLine();
}

Glib::RefPtr<App> App::create() { return Glib::RefPtr<App>(new App()); }

void App::on_startup() {
  Gtk::Application::on_startup();
  endOnSignals();
  setUpShell();
  Event_Open();
  // Every window and dialog carries the application's icon, from the icon
  // theme or, for a program not installed, from its own resources (GTK looks
  // under the application's resource path, <resource base path>/icons).
  // Finding it reads the icon themes, which took a few per cent of the start:
  // the main window, shown first, takes it on just after its first frame
  // (GTK gives a new default to the windows made after it, not to one shown).
  if (MainWindow* window = MainWindow::existing())
    ui::runAfterFirstFrame(*window, [window] {
      Gtk::Window::set_default_icon_name(build::appId);
      window->set_icon_name(build::appId);
    });
  else
    Gtk::Window::set_default_icon_name(build::appId);
}

void App::on_activate() { Event_Activate(); }

void App::Event_Shutdown() {
  // Quitting counts as leaving the field being edited: what was just typed
  // is saved.
  if (MainWindow* window = MainWindow::existing()) window->saveFieldBeingEdited();
}

void App::Event_Open() {
  ui::readPrefs(state_);
  MainWindow::instance(state_);  // the main window opens on the stored data
  state_.programStrings.ToolkitVersion = runningToolkitVersion();
  ModuleError::MakeBuildString(state_.programStrings, 0);
  ModuleError::MakePlatformString(state_.programStrings);  // uname(2): no subprocess, no wait
  // Quit-on-last-window: a Gtk::Application ends once its last window closes.
}

void App::Event_Activate() {
  // A second launch lands here too: the running program shows its window.
  MainWindow::instance(state_).present();
}
