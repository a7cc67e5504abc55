// Presses on a control, by mouse or by keyboard, counted once. GTK reports a
// double click as two presses and then one more event (GDK_2BUTTON_PRESS); a
// handler that opens a page, a window or a chooser must not run for that one
// again.
#pragma once

#include <gtkmm.h>

namespace ui {

// True for a single press of a mouse button, and for a press by keyboard,
// which hands no event (nullptr).
bool isSinglePress(const GdkEventButton* event);

// Runs the handler on the control's mouse presses, with their event, and,
// when the control is a keyboard control, on its presses by Space, Return or
// the accessible action, with none (nullptr). The handler's result ends a
// mouse press as a press handler's would.
void onPress(Gtk::Widget& control, sigc::slot<bool(GdkEventButton*)> handler);

// The same for a handler that wants the single presses only.
void onSinglePress(Gtk::Widget& control, sigc::slot<bool()> handler);

}  // namespace ui
