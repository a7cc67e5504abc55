#include "ui/controls/FocusWithoutSelecting.h"

namespace ui {

void focusWithoutSelecting(Gtk::Entry& entry) {
  // Runs before the entry's own handler, which would select, and stops it;
  // the focus comes as GTK gives it, where the caret stood.
  entry.signal_grab_focus().connect(
      [&entry] {
        g_signal_stop_emission_by_name(entry.gobj(), "grab-focus");
        gtk_entry_grab_focus_without_selecting(entry.gobj());
      },
      false);
}

}  // namespace ui
