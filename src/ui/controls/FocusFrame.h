// A focus ring for a text area: the theme draws none round a text view, so
// the frame round it takes the focus colour while the text has the focus.
#pragma once

#include <gtkmm.h>

namespace ui {

// The scrolled frame shows the focus of the text inside it.
void showFocusOnFrame(Gtk::ScrolledWindow& frame, Gtk::Widget& inner);

// The style class the frame carries while the text has the focus.
inline constexpr const char* kFocusedFrameClass = "kalvento-focused";

}  // namespace ui
