/*
 * Lists each monitor of the default display for the hardware report, every entry with the colour
 * depth of the default screen's system visual; without a display the list is empty.
 */
#include "app/DesktopScreens.h"

#include <gtkmm.h>

namespace app {

std::vector<support::ScreenInfo> desktopScreens() {
  std::vector<support::ScreenInfo> screens;
  auto display = Gdk::Display::get_default();
  if (!display) return screens;
  int depth = 24;
  if (auto screen = display->get_default_screen())
    if (auto visual = screen->get_system_visual()) depth = visual->get_depth();
  for (int i = 0; i < display->get_n_monitors(); ++i) {
    Gdk::Rectangle area;
    display->get_monitor(i)->get_geometry(area);
    // The scale turns logical size into device pixels: a 1920×1080 monitor at scale 2 is reported
    // as 3840×2160.
    const int scale = display->get_monitor(i)->get_scale_factor();
    // In device pixels, as the screen's resolution is usually told.
    screens.push_back({area.get_width() * scale, area.get_height() * scale, depth});
  }
  return screens;
}

}  // namespace app
