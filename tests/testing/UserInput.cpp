/*
 * Plays pointer and keyboard input into GTK on the default display and its seat. The pointer
 * helpers warp the seat's real pointer, so the X server produces the motion itself. keyEvent
 * builds one key event, and the callers either put it on GDK's queue (queueKey, queueKeystroke),
 * where it goes through normal main-loop dispatch, or hand it straight to a widget with
 * gtk_widget_event (sendKeystrokeTo).
 */
#include "testing/UserInput.h"

namespace testing_env {
namespace {

GdkSeat* seat() { return gdk_display_get_default_seat(gdk_display_get_default()); }

// Flushing sends the warp to the server at once, so motion is reported while the caller waits.
void warpPointer(int x, int y) {
  gdk_device_warp(gdk_seat_get_pointer(seat()), gdk_screen_get_default(), x, y);
  gdk_display_flush(gdk_display_get_default());
}

// The window is referenced because gdk_event_free releases it. The first keymap entry gives the
// hardware code and group; a keyval with no entry keeps code 0. Only the Alt keys count as
// modifiers.
GdkEvent* keyEvent(GdkWindow* window, guint keyval, GdkEventType type, guint modifiers) {
  GdkEvent* event = gdk_event_new(type);
  event->key.window = GDK_WINDOW(g_object_ref(window));
  event->key.keyval = keyval;
  event->key.state = modifiers;
  // Key bindings (Tab moving the focus) look keys up by their hardware code.
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()),
                                        keyval, &keys, &count) &&
      count > 0) {
    event->key.hardware_keycode = keys[0].keycode;
    event->key.group = keys[0].group;
  }
  g_free(keys);
  event->key.is_modifier = keyval == GDK_KEY_Alt_L || keyval == GDK_KEY_Alt_R;
  event->key.time = GDK_CURRENT_TIME;
  gdk_event_set_device(event, gdk_seat_get_keyboard(seat()));
  return event;
}

}  // namespace

// Example: origin (100, 50) and allocation x 10, y 20, 40×30 put the pointer at (130, 85).
void movePointerOnto(Gtk::Widget& widget) {
  int left = 0, top = 0;
  widget.get_window()->get_origin(left, top);
  const Gtk::Allocation a = widget.get_allocation();
  warpPointer(left + a.get_x() + a.get_width() / 2, top + a.get_y() + a.get_height() / 2);
}

// Minus one because the last pixel sits at width − 1.
void movePointerAway() {
  GdkWindow* root = gdk_get_default_root_window();
  warpPointer(gdk_window_get_width(root) - 1, gdk_window_get_height(root) - 1);
}

void queueKey(Gtk::Window& window, guint keyval, GdkEventType type, guint modifiers) {
  GdkEvent* event = keyEvent(window.get_window()->gobj(), keyval, type, modifiers);
  event->key.send_event = true;
  // gdk_event_put queues a copy, so the local event is freed straight after.
  gdk_event_put(event);
  gdk_event_free(event);
}

void sendKeystrokeTo(GtkWidget* widget, guint keyval) {
  // Press before release, both delivered at once with no modifiers held.
  for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* event = keyEvent(gtk_widget_get_window(widget), keyval, type, 0);
    gtk_widget_event(widget, event);
    gdk_event_free(event);
  }
}

void queueKeystroke(Gtk::Window& window, guint keyval, guint modifiers) {
  queueKey(window, keyval, GDK_KEY_PRESS, modifiers);
  queueKey(window, keyval, GDK_KEY_RELEASE, modifiers);
}

}  // namespace testing_env
