// How the program's windows live: each kind exists at most once, belongs to
// the running application, and is destroyed when it is closed.
#pragma once

#include <gtkmm.h>

namespace ui {

// Registers the window with the running application, if there is one (the
// window tests run without).
inline void addToApplication(Gtk::Window& window) {
  if (auto app = Glib::RefPtr<Gtk::Application>::cast_dynamic(Gtk::Application::get_default()))
    app->add_window(window);
}

// Called when the window hides: the next request creates a fresh one at
// once, and this one is deleted when GTK has finished hiding it.
template <typename Window>
void releaseInstance(Window*& current, Window* window) {
  if (current == window) current = nullptr;
  Glib::signal_idle().connect_once([window] { delete window; });
}

}  // namespace ui
