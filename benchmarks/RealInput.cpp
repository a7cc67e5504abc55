/*
 * Sends real input to GDK's X display through XTest. clickAtOnce jumps the pointer to a widget's
 * centre and clicks, pressNextTabKey sends Ctrl+Page_Down, and chooseTab picks one of the two.
 * Each ends with a flush, so the events go out at once.
 */
#include "RealInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

namespace bench {
namespace {

Display* xDisplay() { return gdk_x11_display_get_xdisplay(gdk_display_get_default()); }

void key(Display* display, KeySym symbol, bool down) {
  XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), down, CurrentTime);
}

}  // namespace

void clickAtOnce(Gtk::Widget& widget) {
  int left = 0, top = 0;
  // The origin of the widget's GdkWindow in root coordinates; the allocation is then added to it.
  widget.get_window()->get_origin(left, top);
  const Gtk::Allocation a = widget.get_allocation();
  Display* display = xDisplay();
  // Screen -1 means the current screen. The jump is a single motion, with no path across other
  // widgets.
  XTestFakeMotionEvent(display, -1, left + a.get_x() + a.get_width() / 2,
                       top + a.get_y() + a.get_height() / 2, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XFlush(display);
}

void pressNextTabKey() {
  Display* display = xDisplay();
  // Control goes down before Page_Down and comes up after it, so the server sees the chord.
  key(display, XK_Control_L, true);
  key(display, XK_Page_Down, true);
  key(display, XK_Page_Down, false);
  key(display, XK_Control_L, false);
  XFlush(display);
}

void chooseTab(Gtk::Notebook& notebook, int page, TabChoice how) {
  // The keyboard way always moves to the next tab and ignores page.
  if (how == TabChoice::Keyboard)
    pressNextTabKey();
  else
    clickAtOnce(*notebook.get_tab_label(*notebook.get_nth_page(page)));
}

}  // namespace bench
