#include "app/App.h"

int main(int argc, char** argv) {
  // The window class the desktop file names (StartupWMClass), whatever the
  // binary is called.
  g_set_prgname("kalvento");
  auto app = App::create();
  // GApplication reads the options (--version, --help) before any window or
  // display is needed; a launch without options opens the window, or brings
  // the running instance to the front. gtkmm's own run() would open the
  // display first (gtk_init); GtkApplication opens it at start-up instead.
  return app->Gio::Application::run(argc, argv);
}
