// A link style tile of the style chooser: a painted canvas that is one radio
// button of the chooser's group for the keyboard and screen readers.
#pragma once

#include <gtkmm.h>

#include <string>

#include "disclaimer/StyleChooserPaint.h"
#include "ui/controls/KeyboardControl.h"

namespace ui {

class StyleTile : public KeyboardControl<Gtk::DrawingArea> {
 public:
  StyleTile() : Glib::ObjectBase("KalventoStyleTile") { setRole(ATK_ROLE_RADIO_BUTTON); }
};

}  // namespace ui
