// Paints a link style tile: the imitation of one of the service's badges.
#pragma once

#include <gtkmm.h>

#include <string>

namespace ui {

// Fills and outlines the tile's whole area as badge `tile` (1..4) looks, then
// writes the word at the tile's text position, on one line.
void paintStyleTile(const Cairo::RefPtr<Cairo::Context>& cr, Gtk::Widget& canvas, int tile,
                    const std::string& word);

}  // namespace ui
