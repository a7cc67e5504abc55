// A user's mouse and keyboard, through the X server's test extension: the
// window gets the crossing, motion, button and key events real devices give.
#pragma once

#include <gtkmm.h>

namespace bench {

// Moves the pointer onto the middle of the widget (it must be mapped) and
// clicks the first button there at once, without a pause on the way.
void clickAtOnce(Gtk::Widget& widget);

// Ctrl+Page_Down, the notebook's own key for its next tab, pressed and let go.
void pressNextTabKey();

// How a user chooses a tab without any sign beforehand.
enum class TabChoice { Mouse, Keyboard };

// Chooses the notebook's page: the mouse moved onto its tab and clicked at
// once, or the keyboard's next-tab key (the page must be the next one).
void chooseTab(Gtk::Notebook& notebook, int page, TabChoice how);

}  // namespace bench
