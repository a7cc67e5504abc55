#include <unistd.h>

#include <cstdio>

#include "app/App.h"
#include "update/VersionCheckSocket.h"

int main(int argc, char** argv) {
  // The window class the desktop file names (StartupWMClass), whatever the
  // binary is called.
  g_set_prgname("kalvento");
  auto app = App::create();
  // GApplication reads the options (--version, --help) before any window or
  // display is needed; a launch without options opens the window, or brings
  // the running instance to the front. gtkmm's own run() would open the
  // display first (gtk_init); GtkApplication opens it at start-up instead.
  const int status = app->Gio::Application::run(argc, argv);
  // The settings are saved by now. A manifest still being judged on a worker
  // thread is abandoned: libxml2's clean-up at exit would pull its state from
  // under the worker, so the process ends without the clean-up.
  if (VersionCheckSocket::judgingUnderWay()) {
    std::fflush(nullptr);
    _exit(status);
  }
  return status;
}
