// What the page preview shows in place of the page when there is none to
// show: the service could not be reached, its certificate was refused, or
// the page's web process ended. A heading, a text and one button that loads
// the page again, all in the program's language; the texts wrap, and the
// button is in the window's Tab order.
#pragma once

#include <gtkmm.h>

#include <string>

namespace ui {

class PreviewNotice : public Gtk::Box {
 public:
  PreviewNotice();

  void showMessage(const std::string& title, const std::string& text,
                   const std::string& buttonLabel);

  const Gtk::Label& title() const { return title_; }
  const Gtk::Label& text() const { return text_; }
  Gtk::Button& button() { return button_; }

  // The button was pressed: the page is to be loaded again.
  Glib::SignalProxy<void> signal_try_again() { return button_.signal_clicked(); }

 private:
  Gtk::Label title_;
  Gtk::Label text_;
  Gtk::Button button_;
};

}  // namespace ui
