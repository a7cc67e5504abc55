#include "app/App.h"

int main(int, char**) {
  // The window class the desktop file names (StartupWMClass), whatever the
  // binary is called.
  g_set_prgname("kalvento");
  auto app = App::create();
  // The program reads no command line: whatever a launcher passes (a file
  // name, an option) is ignored and the window opens, or the running
  // instance comes to the front.
  return app->run();
}
