#include "ui/web/PreviewNotice.h"

namespace ui {
namespace {

void wrapping(Gtk::Label& label) {
  label.set_line_wrap(true);
  label.set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  label.set_xalign(0);
  label.set_selectable(true);
  // Selectable labels take the focus by default; the button is the stop.
  label.set_can_focus(false);
}

}  // namespace

// Close-set: on a low screen with Large Text the preview's box keeps little
// more than the heading, three lines of text and the button.
PreviewNotice::PreviewNotice() : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 6) {
  set_border_width(12);
  wrapping(title_);
  wrapping(text_);
  Pango::AttrList bold;
  auto weight = Pango::Attribute::create_attr_weight(Pango::WEIGHT_BOLD);
  bold.insert(weight);
  title_.set_attributes(bold);
  button_.set_halign(Gtk::ALIGN_START);
  // Return in the window's fields stays with the window's default button,
  // even while this one has the focus.
  button_.set_receives_default(false);
  pack_start(title_, Gtk::PACK_SHRINK);
  pack_start(text_, Gtk::PACK_SHRINK);
  pack_start(button_, Gtk::PACK_SHRINK);
  show_all_children();
}

void PreviewNotice::showMessage(const std::string& title, const std::string& text,
                                const std::string& buttonLabel) {
  title_.set_text(title);
  text_.set_text(text);
  button_.set_label(buttonLabel);
  // Read with the heading, so that a screen reader says why to press it.
  button_.get_accessible()->set_description(title);
  show();
}

}  // namespace ui
