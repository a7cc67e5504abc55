// What a screen reader hears of a notification: its name each time it
// appears (becomes showing), recorded while the recorder lives.
#pragma once

#include <gtkmm.h>

#include <string>
#include <string_view>
#include <vector>

namespace testing_env {

class ShownNotifications {
 public:
  explicit ShownNotifications(Gtk::Widget& notification)
      : accessible_(notification.get_accessible()->gobj()),
        listener_(g_signal_connect(accessible_, "state-change", G_CALLBACK(&appeared), &said_)) {}
  ~ShownNotifications() { g_signal_handler_disconnect(accessible_, listener_); }
  ShownNotifications(const ShownNotifications&) = delete;
  ShownNotifications& operator=(const ShownNotifications&) = delete;

  const std::vector<std::string>& said() const { return said_; }

 private:
  static void appeared(AtkObject* object, const gchar* state, gboolean on, gpointer said) {
    if (on && std::string_view(state) == "showing")
      static_cast<std::vector<std::string>*>(said)->push_back(atk_object_get_name(object));
  }

  AtkObject* accessible_;
  std::vector<std::string> said_;
  gulong listener_;
};

}  // namespace testing_env
