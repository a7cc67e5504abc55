#include "ui/dialogs/ModalDialogs.h"

#include <utility>
#include <vector>

namespace ui {
namespace {

std::vector<Gtk::Dialog*> modalDialogsOnScreen() {
  std::vector<Gtk::Dialog*> dialogs;
  for (Gtk::Window* window : Gtk::Window::list_toplevels())
    if (auto* dialog = dynamic_cast<Gtk::Dialog*>(window))
      if (dialog->get_visible() && dialog->get_modal()) dialogs.push_back(dialog);
  return dialogs;
}

// True when the event's window is held back by another window's modal grab.
bool blockedByGrab(GdkEvent* event) {
  GtkWidget* widget = gtk_get_event_widget(event);
  if (!widget) return false;
  GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
  if (!GTK_IS_WINDOW(toplevel)) return false;
  GtkWidget* grab = gtk_window_group_get_current_grab(gtk_window_get_group(GTK_WINDOW(toplevel)));
  return grab && gtk_widget_get_toplevel(grab) != toplevel;
}

// The window whose request to close waits for the dialogs to go.
GdkWindow* closeDeferred = nullptr;

// GTK drops a request to close a window while a modal dialog holds the grab.
// Such a request closes the dialogs instead and is then handled once more,
// after them: a dialog run in a loop of its own goes only when its caller
// has returned.
void handleEvent(GdkEvent* event, gpointer) {
  if (event->type == GDK_DELETE) {
    const bool deferredBefore = std::exchange(closeDeferred, nullptr) == event->any.window;
    if (!deferredBefore && blockedByGrab(event) && !modalDialogsOnScreen().empty()) {
      closeModalDialogs();
      closeDeferred = event->any.window;
      gdk_event_put(event);
      return;
    }
  }
  gtk_main_do_event(event);
}

}  // namespace

void prepareModalDialog(Gtk::Dialog& dialog) {
  static const bool closeRequestsHandled = [] {
    gdk_event_handler_set(&handleEvent, nullptr, nullptr);
    return true;
  }();
  (void)closeRequestsHandled;
  // A window of the application has the menu's shortcuts (and Ctrl+W);
  // it leaves the application again when it is destroyed.
  if (auto application =
          Glib::RefPtr<Gtk::Application>::cast_dynamic(Gio::Application::get_default()))
    application->add_window(dialog);
}

void closeModalDialogs() {
  for (Gtk::Dialog* dialog : modalDialogsOnScreen()) dialog->response(Gtk::RESPONSE_DELETE_EVENT);
}

namespace {
std::function<bool()> quitCheck;
bool askingToQuit = false;
}  // namespace

void setQuitCheck(std::function<bool()> mayQuit) { quitCheck = std::move(mayQuit); }

bool quitProgram() {
  if (askingToQuit) return false;
  if (quitCheck) {
    askingToQuit = true;
    const bool mayQuit = quitCheck();
    askingToQuit = false;
    if (!mayQuit) return false;
  }
  closeModalDialogs();
  if (auto app = Gio::Application::get_default()) app->quit();
  return true;
}

}  // namespace ui
