/*
 * Opens DISPLAY for a moment to move the pointer to the middle of the screen and give keyboard
 * focus to whatever is under the pointer.
 */
#include "testing/FreshDisplay.h"

#include <X11/Xlib.h>

namespace testing_env {

void resetDisplay() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  const int screen = DefaultScreen(display);
  XWarpPointer(display, None, RootWindow(display, screen), 0, 0, 0, 0,
               DisplayWidth(display, screen) / 2, DisplayHeight(display, screen) / 2);
  XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
  XCloseDisplay(display);
}

}  // namespace testing_env
