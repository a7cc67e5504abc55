/*
 * Draws the highlight frame by asking disclaimer::highlightFrame for a frame from the highlight
 * flag, the allocated size and the page colour, then stroking that rectangle in the frame's
 * colour, or drawing nothing when the frame says not to.
 */
#include "ui/controls/cvHighlight.h"

#include "disclaimer/StyleChooserPaint.h"
#include "ui/look/CairoColour.h"

cvHighlight::cvHighlight() {
  set_has_window(false);
  set_can_focus(false);
}

bool cvHighlight::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  const auto frame = disclaimer::highlightFrame(isHighlighted, get_allocated_width(),
                                                get_allocated_height(), pageColour);
  if (!frame.draw) return false;
  ui::setSourceColour(cr, frame.colour);
  cr->set_line_width(frame.penWidth);
  cr->rectangle(frame.x, frame.y, frame.width, frame.height);
  cr->stroke();
  // Returning false leaves the draw signal unhandled, so later handlers still run.
  return false;
}
