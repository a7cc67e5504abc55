#include "ui/menus/CloseShortcut.h"

namespace menus {
namespace {

gboolean closeTypedInWindow(GtkAccelGroup*, GObject* window, guint, GdkModifierType, gpointer) {
  if (!GTK_IS_WINDOW(window)) return FALSE;
  requestClose(*Glib::wrap(GTK_WINDOW(window)));
  return TRUE;
}

}  // namespace

void addCloseShortcut(const Glib::RefPtr<Gtk::AccelGroup>& shortcuts) {
  gtk_accel_group_connect(shortcuts->gobj(), GDK_KEY_w, GDK_CONTROL_MASK, GtkAccelFlags(0),
                          g_cclosure_new(G_CALLBACK(&closeTypedInWindow), nullptr, nullptr));
}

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

}  // namespace menus
