#include "ui/MessageBox.h"

#include <gtkmm.h>

#include "ui/ModalDialogs.h"

namespace ui {
namespace {

MessageBoxHandler handler;

void placeOverActiveWindow(Gtk::MessageDialog& box) {
  if (auto app = Glib::RefPtr<Gtk::Application>::cast_dynamic(Gtk::Application::get_default()))
    if (Gtk::Window* parent = app->get_active_window()) box.set_transient_for(*parent);
  prepareModalDialog(box);
}

}  // namespace

void setMessageBoxHandler(MessageBoxHandler replacement) { handler = std::move(replacement); }

void showMessageBox(const std::string& text) {
  if (handler) return handler(text);
  Gtk::MessageDialog box(text, false, Gtk::MESSAGE_INFO, Gtk::BUTTONS_OK, true);
  placeOverActiveWindow(box);
  box.run();
}

void showMessageBoxWithoutWaiting(const std::string& text) {
  if (handler) return handler(text);
  auto* box = new Gtk::MessageDialog(text, false, Gtk::MESSAGE_INFO, Gtk::BUTTONS_OK, true);
  placeOverActiveWindow(*box);
  // Answered by OK, Escape, its window's close button or the program's quitting.
  box->signal_response().connect([box](int) {
    box->hide();
    Glib::signal_idle().connect_once([box] { delete box; });
  });
  box->show();
}

}  // namespace ui
