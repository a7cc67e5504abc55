/*
 * Draws a filled rectangle and four one-pixel border strips. Setting the fill also refreshes the
 * accessible description and focus style; either setter queues a redraw.
 */
#include "ui/controls/ColourSwatch.h"

#include "ui/look/CairoColour.h"

namespace ui {

ColourSwatch::ColourSwatch() : Glib::ObjectBase("KalventoColourSwatch") {
  add_events(Gdk::BUTTON_PRESS_MASK);
  setRole(ATK_ROLE_PUSH_BUTTON);
  setFillColour(fill_);
}

void ColourSwatch::setFillColour(std::uint32_t rgb) {
  fill_ = rgb;
  setAccessibleDescription(colourText(rgb));
  setFocusOnDark(isDarkColour(rgb));
  queue_draw();
}

void ColourSwatch::setBorderColour(std::uint32_t rgb) {
  border_ = rgb;
  queue_draw();
}

bool ColourSwatch::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  const double width = get_allocated_width();
  const double height = get_allocated_height();
  setSourceColour(cr, fill_);
  cr->rectangle(0, 0, width, height);
  cr->fill();
  // One-pixel edges, filled as rectangles so they stay sharp.
  setSourceColour(cr, border_);
  // On a 20×10 swatch the bottom strip covers y 9 to 10 and the right strip x 19 to 20, so all
  // four lie inside the allocation.
  cr->rectangle(0, height - 1, width, 1);
  cr->rectangle(width - 1, 0, 1, height);
  cr->rectangle(0, 0, width, 1);
  cr->rectangle(0, 0, 1, height);
  cr->fill();
  return false;
}

}  // namespace ui
