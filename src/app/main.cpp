#include "app/App.h"

int main(int argc, char** argv) {
  // The window class the desktop file names (StartupWMClass), whatever the
  // binary is called.
  g_set_prgname("kalvento");
  auto app = App::create();
  return app->run(argc, argv);
}
