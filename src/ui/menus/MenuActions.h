// The menu's commands are GIO actions: "app." for those that act on no
// window, "win." for those that act on the window they are chosen or typed
// in. The application gives them their shortcuts.
#pragma once

#include <gtkmm.h>

namespace menus {

// Gives every command of the menu table its shortcut, and Ctrl+W the close
// action, which every window of the program has.
void setShortcuts(Gtk::Application& application);

// Gives the window its close action: Ctrl+W asks it to close by the
// request its close button sends, so whatever a window does before closing
// applies to both.
void addCloseAction(Gtk::Window& window);

}  // namespace menus
