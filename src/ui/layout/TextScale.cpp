/*
 * Converts lengths drawn at 96 dpi into pixels at the default screen's current resolution. Every
 * scaled() overload reads textScale() again on each call, so a change of the setting takes effect
 * the next time a length is computed. scaledWindowSize scales a window size, adds the extra pixels
 * unscaled, and caps the result to the work area.
 */
#include "ui/layout/TextScale.h"

#include <gdkmm/screen.h>

#include "ui/layout/WorkArea.h"

namespace ui {

double textScale() {
  constexpr double kDesignDpi = 96.0;
  const auto screen = Gdk::Screen::get_default();
  // With no default screen, -1 takes the same path as an unset resolution and gives a factor of 1.
  // At 144 dpi the factor is 1.5.
  const double dpi = screen ? screen->get_resolution() : -1;
  // No resolution set (a negative value) means the design resolution.
  return dpi > 0 ? dpi / kDesignDpi : 1.0;
}

int scaled(int designPixels) { return scaleLength(designPixels, textScale()); }

double scaled(double designPixels) { return designPixels * textScale(); }

Size scaled(Size design) {
  const double factor = textScale();
  return {scaleLength(design.width, factor), scaleLength(design.height, factor)};
}

Size scaledWindowSize(Size design, Size extra) {
  Size size = scaled(design);
  // The extra pixels are added after scaling, so they are not multiplied by the text scale.
  size.width += extra.width;
  size.height += extra.height;
  return fitWorkArea(size);
}

}  // namespace ui
