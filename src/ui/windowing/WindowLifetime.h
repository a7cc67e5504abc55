// How the program's windows live: each kind exists at most once, belongs to
// the running application, and is destroyed when it is closed.
#pragma once

#include <gtkmm.h>

#include <utility>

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

// The one window of a kind: it registers itself while it is constructed and
// is forgotten when it hides or goes. A window derives from
// SingleInstance<itself> and makes it a friend, so that instance() may create it.
template <typename Window, bool presentWhenAsked = true>
class SingleInstance {
 public:
  // The open window, or a new one made of the arguments (what the window
  // shows and edits, such as the application's state); brought to the front
  // unless the window kind shows itself when its caller is ready (the main window).
  template <typename... Args>
  static Window& instance(Args&&... args) {
    if (!current_) new Window(std::forward<Args>(args)...);  // registers itself as current_ at once
    if constexpr (presentWhenAsked) current_->present();
    return *current_;
  }
  // The open window, without creating one.
  static Window* existing() { return current_; }

 protected:
  SingleInstance() { current_ = static_cast<Window*>(this); }
  ~SingleInstance() {
    if (current_ == static_cast<Window*>(this)) current_ = nullptr;
  }
  // For on_hide: forgets this window and deletes it once GTK is done hiding it.
  void releaseInstance() { ui::releaseInstance(current_, static_cast<Window*>(this)); }

 private:
  static inline Window* current_ = nullptr;
};

}  // namespace ui
