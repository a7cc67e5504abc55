// A logout, a shutdown, `kill` or Ctrl+C in the terminal ends the program as
// Quit does, after saving what was typed: GLib turns the signals into events
// of the main loop, where saving is safe.
#include <glib-unix.h>

#include <csignal>

#include "app/App.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/settings/ReadWritePrefs.h"
#include "ui/windows/MainWindow.h"

namespace {

gboolean endOnSignal(gpointer data) {
  // Every field, the one being edited (the e-mail address too) among them:
  // there is no one left to answer a question about it.
  App* app = static_cast<App*>(data);
  if (MainWindow::existing()) ui::writePrefs(app->state());
  ui::closeModalDialogs();
  app->quit();
  return G_SOURCE_CONTINUE;
}

}  // namespace

void App::endOnSignals() {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) g_unix_signal_add(signal, &endOnSignal, this);
}
