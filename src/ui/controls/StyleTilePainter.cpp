#include "ui/controls/StyleTilePainter.h"

#include "disclaimer/StyleChooserPaint.h"
#include "ui/layout/Fonts.h"
#include "ui/look/CairoColour.h"

namespace ui {

void paintStyleTile(const Cairo::RefPtr<Cairo::Context>& cr, Gtk::Widget& canvas, int tile,
                    const std::string& word) {
  const int width = canvas.get_allocated_width();
  const int height = canvas.get_allocated_height();
  const disclaimer::TilePaint look = disclaimer::tilePaint(tile);

  if (look.fill) {
    setSourceColour(cr, *look.fill);
    cr->rectangle(0, 0, width, height);
    cr->fill();
  }
  const disclaimer::StrokeRect outline = disclaimer::tileOutline(width, height);
  setSourceColour(cr, look.outline);
  cr->set_line_width(1);
  cr->rectangle(outline.x, outline.y, outline.width, outline.height);
  cr->stroke();

  auto layout = canvas.create_pango_layout(word);
  Pango::FontDescription font = canvas.get_pango_context()->get_font_description();
  if (look.fontFamily) font.set_family(look.fontFamily);
  // Sizes are points at 72 dpi, i.e. pixels (see ui/layout/Fonts.h), at the text scale.
  if (look.fontSize > 0) font.set_absolute_size(scaled(look.fontSize) * PANGO_SCALE);
  if (look.bold) font.set_weight(Pango::WEIGHT_BOLD);
  layout->set_width(-1);  // one line, never wrapped or shortened
  const double x = scaled(disclaimer::kTileTextX);
  // Stepped down until the word ends inside the outline, a pixel clear of
  // it, and its line fits the tile: the font behind "Times" and the default
  // font differ from desktop to desktop.
  stepFontDownToFit(layout, font, width - static_cast<int>(x) - 2, height - 2);
  const double baseline = static_cast<double>(layout->get_baseline()) / PANGO_SCALE;
  setSourceColour(cr, look.text);
  cr->move_to(x, scaled(disclaimer::kTileTextBaselineY) - baseline);
  layout->show_in_cairo_context(cr);
}

}  // namespace ui
