#include "ui/dialogs/MessageBox.h"

#include <gtkmm.h>

#include <memory>

#include "ui/dialogs/ModalDialogs.h"

namespace ui {
namespace {

MessageBoxHandler handler;

// A box over the active window, titled where a title says more than GTK's
// name for its type ("Information", "Error").
Gtk::MessageDialog* makeBox(Gtk::MessageType type, const std::string& title,
                            const std::string& text) {
  auto* box = new Gtk::MessageDialog(text, false, type, Gtk::BUTTONS_OK, true);
  if (auto app = Glib::RefPtr<Gtk::Application>::cast_dynamic(Gtk::Application::get_default()))
    if (Gtk::Window* parent = app->get_active_window()) box->set_transient_for(*parent);
  if (!title.empty()) {
    box->set_title(title);
    box->get_accessible()->set_name(title);
  }
  prepareModalDialog(*box);
  return box;
}

void runBox(Gtk::MessageType type, const std::string& title, const std::string& text) {
  if (handler) return handler(text);
  std::unique_ptr<Gtk::MessageDialog> box(makeBox(type, title, text));
  box->run();
}

}  // namespace

void setMessageBoxHandler(MessageBoxHandler replacement) { handler = std::move(replacement); }

void showMessageBox(const std::string& text) { runBox(Gtk::MESSAGE_INFO, {}, text); }

void showErrorBox(const std::string& title, const std::string& text) {
  runBox(Gtk::MESSAGE_ERROR, title, text);
}

void showMessageBoxWithoutWaiting(const std::string& text) {
  if (handler) return handler(text);
  Gtk::MessageDialog* box = makeBox(Gtk::MESSAGE_INFO, {}, text);
  // Answered by OK, Escape, its window's close button or the program's quitting.
  box->signal_response().connect([box](int) {
    box->hide();
    Glib::signal_idle().connect_once([box] { delete box; });
  });
  box->show();
}

}  // namespace ui
