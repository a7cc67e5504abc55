#include "ui/MessageBox.h"

#include <gtkmm.h>

namespace ui {
namespace {
MessageBoxHandler handler;
}

void setMessageBoxHandler(MessageBoxHandler replacement) { handler = std::move(replacement); }

void showMessageBox(const std::string& text) {
  if (handler) {
    handler(text);
    return;
  }
  Gtk::Window* parent = nullptr;
  if (auto app = Glib::RefPtr<Gtk::Application>::cast_dynamic(Gtk::Application::get_default()))
    parent = app->get_active_window();
  Gtk::MessageDialog box(text, false, Gtk::MESSAGE_INFO, Gtk::BUTTONS_OK, true);
  if (parent) box.set_transient_for(*parent);
  box.run();
}

}  // namespace ui
