/*
 * Fits a label's text to a box by shrinking its font. fitText builds a Pango layout of the label's
 * text, wrapped to the scaled box width when the label wraps. It passes the layout to
 * stepFontDownToFit together with the label's current font. That function tries smaller and
 * smaller pixel sizes on the layout and returns the first one that fits. fitText then writes that
 * size into the label's attributes.
 */
#include "ui/layout/Fonts.h"

namespace ui {

double stepFontDownToFit(const Glib::RefPtr<Pango::Layout>& layout, Pango::FontDescription font,
                         int width, int height) {
  // Each try lowers the size by half a pixel, so a 14 px font tries 14, 13.5, 13 and so on.
  constexpr double kStepPixels = 0.5;
  // A floor for text that never fits: the loop stops here and returns this size even if the text
  // still overflows.
  constexpr double kSmallestPixels = 6;
  // Font sizes in points are converted to pixels first, so the loop always steps in pixels.
  double pixels = pixelSizeOf(font);
  for (;; pixels -= kStepPixels) {
    font.set_absolute_size(pixels * PANGO_SCALE);
    layout->set_font_description(font);
    int textWidth = 0, textHeight = 0;
    layout->get_pixel_size(textWidth, textHeight);
    // The loop checks before it steps, so a text that already fits keeps its starting size and the
    // layout is left at the returned size.
    if ((textWidth <= width && textHeight <= height) || pixels <= kSmallestPixels) return pixels;
  }
}

void fitText(Gtk::Label& label, Size designBox) {
  const Size box = scaled(designBox);
  auto layout = label.create_pango_layout(label.get_text());
  if (label.get_line_wrap()) {
    layout->set_width(box.width * PANGO_SCALE);
    layout->set_wrap(static_cast<Pango::WrapMode>(label.get_line_wrap_mode()));
  }
  const double pixels = stepFontDownToFit(layout, label.get_pango_context()->get_font_description(),
                                          box.width, box.height);
  // Other attributes (the colour) stay.
  Pango::AttrList attributes = label.get_attributes();
  // A label with no attributes yields an empty wrapper; a fresh list takes its place so change()
  // has a list to work on.
  if (!attributes.gobj()) attributes = Pango::AttrList();
  auto size = Pango::Attribute::create_attr_size_absolute(static_cast<int>(pixels * PANGO_SCALE));
  // change() replaces any size attribute already in the list and leaves the others in place.
  attributes.change(size);
  label.set_attributes(attributes);
}

}  // namespace ui
