// Labels that name their controls for screen readers and focus or press
// them by an access key (Alt and the underlined letter).
#pragma once

#include <gtkmm.h>

#include <string>
#include <vector>

namespace ui {

// A label and the control it names; a label that is its own control (a tab
// caption, which its notebook answers) only gets the access key.
struct LabelTie {
  Gtk::Label& label;
  Gtk::Widget& control;
};

// Gives each label an access key that neither the captions shown beside it
// (menu titles, tab captions) nor another label of the list uses, and makes
// it the label of its control. Returns the captions beside, then the
// labels', in "&" notation.
std::vector<std::string> tieWithAccessKeys(const std::vector<std::string>& shownBeside,
                                           const std::vector<LabelTie>& ties);

// A button's own caption as a label tie (the button must show a text).
LabelTie captionOf(Gtk::Button& button);

// Closes the window when Escape reaches it.
void closeOnEscape(Gtk::Window& window);

}  // namespace ui
