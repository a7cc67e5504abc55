// What a user does with the pointer and keyboard, delivered as the display
// server would deliver it: the real pointer moved, key events queued.
#pragma once

#include <gtkmm.h>

namespace testing_env {

// Moves the pointer onto the middle of the widget (it must be mapped); the
// X server reports the motion to the window under it.
void movePointerOnto(Gtk::Widget& widget);
// Moves the pointer to the screen's bottom right corner, off every window.
void movePointerAway();

// Queues a key press or release for the window, as if from the keyboard,
// with the modifiers held (GDK_SHIFT_MASK …).
void queueKey(Gtk::Window& window, guint keyval, GdkEventType type, guint modifiers = 0);
// A press and a release.
// Hands a key press and release of the key straight to the widget, as GTK
// would once the widget has the keyboard focus.
void sendKeystrokeTo(GtkWidget* widget, guint keyval);
void queueKeystroke(Gtk::Window& window, guint keyval, guint modifiers = 0);

}  // namespace testing_env
