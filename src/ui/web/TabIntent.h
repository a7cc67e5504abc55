// Signs that the user is heading for one tab of a notebook, seen before the
// tab is chosen, so that a slow tab can get ready in time.
#pragma once

#include <gtkmm.h>

#include <functional>

namespace ui {

// How long a sign must last before it counts: the pointer crossing the tab
// on its way to the menu bar above does not.
constexpr int kTabIntentDwellMs = 50;

// Calls `headingFor` once, when for kTabIntentDwellMs on end the pointer has
// been over the page's tab, the keyboard focus on the notebook's tab strip
// (moved there by the keyboard), or Alt held alone (it shows the tabs'
// access keys). Stops watching once the page is shown.
void whenHeadingForTab(Gtk::Notebook& notebook, Gtk::Widget& page,
                       std::function<void()> headingFor);

}  // namespace ui
