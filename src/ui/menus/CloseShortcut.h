// Ctrl+W: the window the keys were typed in is asked to close, as its close
// button asks it.
#pragma once

#include <gtkmm.h>

namespace menus {

// Adds Ctrl+W to the shortcuts every window of the program shares.
void addCloseShortcut(const Glib::RefPtr<Gtk::AccelGroup>& shortcuts);

// Asks the window to close by the same request a window manager's close
// button sends: whatever a window does before it closes applies.
void requestClose(Gtk::Window& window);

}  // namespace menus
