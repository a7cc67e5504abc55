#include "ui/layout/TextScale.h"

#include <gdkmm/display.h>
#include <gdkmm/monitor.h>
#include <gdkmm/screen.h>

#include <algorithm>

namespace ui {

double textScale() {
  constexpr double kDesignDpi = 96.0;
  const auto screen = Gdk::Screen::get_default();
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
  size.width += extra.width;
  size.height += extra.height;
  return fitWorkArea(size);
}

Size fitWorkArea(Size size) {
  const auto display = Gdk::Display::get_default();
  auto monitor = display ? display->get_primary_monitor() : Glib::RefPtr<Gdk::Monitor>();
  if (!monitor && display) monitor = display->get_monitor(0);  // none marked primary
  if (!monitor) return size;
  Gdk::Rectangle area;
  monitor->get_workarea(area);
  if (area.get_width() > 0) size.width = std::min(size.width, area.get_width());
  if (area.get_height() > 0) size.height = std::min(size.height, area.get_height());
  return size;
}

}  // namespace ui
