// The mark of a field the law demands: a "*" after its label's text, and the
// accessible "required" state on the field, which a screen reader says with
// its name.
#pragma once

#include <gtkmm.h>

namespace ui {

// Marks the field and its label, or takes the mark away. The label keeps its
// access key; its accessible name stays the plain text, so the "*" is not
// read out as a word.
void markRequired(Gtk::Label& label, Gtk::Entry& field, bool required);
// Whether the field carries the accessible "required" state.
bool isMarkedRequired(const Gtk::Entry& field);

}  // namespace ui
