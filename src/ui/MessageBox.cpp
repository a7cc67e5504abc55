/*
 * Shows a modal box with one text and an OK button over the active window. If a replacement
 * handler is set, it gets the text instead. Info and error boxes share one runner.
 */
#include "ui/MessageBox.h"

#include <gtkmm.h>

namespace ui {
namespace {

MessageBoxHandler handler;

void runBox(Gtk::MessageType type, const std::string& title, const std::string& text) {
  // The handler gets only the text. The type and title are dropped.
  if (handler) {
    handler(text);
    return;
  }
  Gtk::Window* parent = nullptr;
  // If the default application is not a Gtk::Application, or it has no active window, the box
  // opens without a parent.
  if (auto app = Glib::RefPtr<Gtk::Application>::cast_dynamic(Gtk::Application::get_default()))
    parent = app->get_active_window();
  Gtk::MessageDialog box(text, false, type, Gtk::BUTTONS_OK, true);
  if (parent) box.set_transient_for(*parent);
  if (!title.empty()) {
    box.set_title(title);
    // GTK names the box by its type ("Information", "Error"); the title says more.
    box.get_accessible()->set_name(title);
  }
  // Blocks in the dialog's own loop until it is closed.
  box.run();
}

}  // namespace

void setMessageBoxHandler(MessageBoxHandler replacement) { handler = std::move(replacement); }

void showMessageBox(const std::string& text) { runBox(Gtk::MESSAGE_INFO, {}, text); }

void showErrorBox(const std::string& title, const std::string& text) {
  runBox(Gtk::MESSAGE_ERROR, title, text);
}

}  // namespace ui
