// An entry that keeps its text unselected when Tab brings the focus to it.
// GTK selects an entry's whole text as it takes the focus, between its two
// focus notices to screen readers; Orca 43 then takes the first notice for a
// duplicate and presents only the selected text, without the field's name.
// Left unselected, the field is spoken by its name, then its text.
#pragma once

#include <gtkmm.h>

namespace ui {

void focusWithoutSelecting(Gtk::Entry& entry);

}  // namespace ui
