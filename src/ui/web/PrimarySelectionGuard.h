// The X PRIMARY selection (what a middle click pastes) stays the user's:
// WebKitGTK puts the page's selection there whenever it changes, also a
// selection the page's script makes, focused or not; a page could so put a
// command where the user pastes, over the user's own selection in another
// program. Here the web engine may write PRIMARY only while the user
// selects with the pointer in a web view of the program.
#pragma once

#include <gtk/gtk.h>

namespace ui {

// Refuses the web engine's writes to PRIMARY from now on, but those made
// while the primary button is held in a watched view, or just after its
// release (the last step of a drag arrives after it). Once per run; returns
// false, and leaves GTK as it is, when GTK is not the one this was made for.
bool guardPrimarySelection();

// Watches the view's primary button for the guard.
void watchPointerSelection(GtkWidget* webView);

}  // namespace ui
