// Work that must not hold up the main window's first frame.
#pragma once

#include <gtkmm.h>

#include <functional>

namespace ui {

// Runs the work once the window has drawn its first frame (or after a
// second, should it not draw at all), on the main loop, at most once.
void runAfterFirstFrame(Gtk::Window& window, std::function<void()> work);

}  // namespace ui
