#include "ui/menus/MenuActions.h"

#include "ui/menus/MenuTable.h"

namespace menus {
namespace {

void requestClose(Gtk::Window& window) {
  GdkWindow* shown = gtk_widget_get_window(GTK_WIDGET(window.gobj()));
  if (!shown) return;
  // The event a close button's message becomes: it passes through the
  // program's event handler (ui/dialogs/ModalDialogs) like that one.
  GdkEvent* request = gdk_event_new(GDK_DELETE);
  request->any.window = GDK_WINDOW(g_object_ref(shown));
  request->any.send_event = TRUE;
  gdk_event_put(request);
  gdk_event_free(request);
}

}  // namespace

void setShortcuts(Gtk::Application& application) {
  for (const MenuEntry& entry : menuBarEntries())
    if (!entry.action.empty() && !entry.shortcut.empty())
      application.set_accels_for_action(entry.action, {entry.shortcut});
  application.set_accels_for_action(kCloseAction, {kCloseShortcut});
}

void addCloseAction(Gtk::Window& window) {
  constexpr const char* kName = "close";  // kCloseAction without its "win." prefix
  auto close = [&window] { requestClose(window); };
  // The main window is an application window, which holds its "win." actions itself.
  if (auto* holder = dynamic_cast<Gtk::ApplicationWindow*>(&window)) {
    if (!holder->lookup_action(kName)) holder->add_action(kName, close);
    return;
  }
  if (gtk_widget_get_action_group(GTK_WIDGET(window.gobj()), "win")) return;
  auto actions = Gio::SimpleActionGroup::create();
  actions->add_action(kName, close);
  window.insert_action_group("win", actions);
}

}  // namespace menus
