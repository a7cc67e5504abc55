// A text buffer for entries that holds text of any length. GTK's own entry
// buffer stops at 64 KiB and silently drops the rest of a paste.
#pragma once

#include <gtkmm.h>

namespace ui {

Glib::RefPtr<Gtk::EntryBuffer> makeUnlimitedEntryBuffer();

}  // namespace ui
