/*
 * Sends the given window the WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, on GDK's X
 * display.
 */
#include "testing/CloseRequest.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace testing_env {

void askWindowToClose(unsigned long windowId) {
  Display* display = gdk_x11_get_default_xdisplay();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = windowId;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, windowId, False, NoEventMask, &event);
  // Flushing sends the event at once instead of leaving it in Xlib's output buffer.
  XFlush(display);
}

}  // namespace testing_env
