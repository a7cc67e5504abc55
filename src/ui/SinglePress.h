// Mouse presses counted once. GTK reports a double click as two presses and
// then one more event (GDK_2BUTTON_PRESS); a handler that opens a page, a
// window or a chooser must not run for that one again.
#pragma once

#include <gtkmm.h>

namespace ui {

// True for a single press of a mouse button, and for a press by keyboard,
// which hands no event (nullptr).
bool isSinglePress(const GdkEventButton* event);

// Runs the handler on the control's single presses; the handler's result
// ends the press as a press handler's would.
void onSinglePress(Gtk::Widget& control, sigc::slot<bool()> handler);

}  // namespace ui
