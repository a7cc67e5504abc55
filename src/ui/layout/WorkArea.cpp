/*
 * Keeps the program's windows within the screen area that the window manager leaves free.
 * keepInsideWorkArea connects to the map and frame-extents events, and each of them runs
 * fitFramedWindow. That function measures the window's frame and stores what the frame adds in
 * lastFrame. It then refits the layout's smallest size, shrinks the window if needed, and moves it
 * inside the work area. fitWorkArea and frameAllowance read lastFrame, so before any window has
 * been framed they allow nothing for a frame.
 */
#include "ui/layout/WorkArea.h"

#include <gdkmm/display.h>
#include <gdkmm/monitor.h>

#include <algorithm>

#include "ui/layout/AnchoredLayout.h"

namespace ui {

namespace {

// Shared by every window: the frame last measured round any of them, zero until the first is
// framed.
Size lastFrame;

// Picks the window's monitor when the window is realized, then the primary monitor, then monitor
// 0. Returns an empty pointer without a display.
Glib::RefPtr<Gdk::Monitor> monitorOf(Gtk::Window* window) {
  const auto display = Gdk::Display::get_default();
  if (!display) return {};
  if (window && window->get_window())
    if (auto monitor = display->get_monitor_at_window(window->get_window())) return monitor;
  auto monitor = display->get_primary_monitor();
  if (!monitor) monitor = display->get_monitor(0);  // none marked primary
  return monitor;
}

// The frame round a mapped window: its outer rectangle, and what it adds to
// the window's size.
struct Frame {
  Rect outer;
  Size extra;
};

Frame frameOf(Gtk::Window& window) {
  const auto gdkWindow = window.get_window();
  Gdk::Rectangle outer;
  gdkWindow->get_frame_extents(outer);
  const Size inner{gdkWindow->get_width(), gdkWindow->get_height()};
  Frame frame{{outer.get_x(), outer.get_y(), outer.get_width(), outer.get_height()},
              {outer.get_width() - inner.width, outer.get_height() - inner.height}};
  // A frame that would add negative size, for example with no window manager, counts as no frame.
  if (frame.extra.width < 0 || frame.extra.height < 0) frame.extra = {};
  return frame;
}

void fitFramedWindow(Gtk::Window& window, AnchoredLayout& layout) {
  // An unrealized window has no GDK window to measure, so nothing is done.
  if (!window.get_window()) return;
  const Frame frame = frameOf(window);
  // The frame is stored before fitWorkArea is used below, so that call subtracts this window's
  // frame.
  lastFrame = frame.extra;
  layout.refitSmallestSize();
  const Rect area = workArea(&window);
  // An empty work area (no monitor) leaves the window as the window manager placed it.
  if (area.width <= 0 || area.height <= 0) return;
  const Size inner{frame.outer.width - frame.extra.width, frame.outer.height - frame.extra.height};
  const Size fitted = fitWorkArea(inner);
  if (fitted.width != inner.width || fitted.height != inner.height)
    window.resize(fitted.width, fitted.height);
  // With the default gravity a move places the frame's top left corner.
  const int outerWidth = fitted.width + frame.extra.width;
  const int outerHeight = fitted.height + frame.extra.height;
  // Clamps the frame's left edge between area.x and area.right() minus the outer width. With
  // area.x 0, area.right() 1366, an outer width of 1000 and the frame at x 500, the left edge
  // becomes 366. A frame wider than the area keeps its left edge at area.x.
  const int left = std::max(area.x, std::min(frame.outer.x, area.right() - outerWidth));
  const int top = std::max(area.y, std::min(frame.outer.y, area.bottom() - outerHeight));
  if (left != frame.outer.x || top != frame.outer.y) window.move(left, top);
}

}  // namespace

Rect workArea(Gtk::Window* window) {
  const auto monitor = monitorOf(window);
  if (!monitor) return {};
  Gdk::Rectangle area;
  monitor->get_workarea(area);
  return {area.get_x(), area.get_y(), area.get_width(), area.get_height()};
}

Size frameAllowance() { return lastFrame; }

Size fitWorkArea(Size size) {
  const Rect area = workArea();
  if (area.width > 0) size.width = std::min(size.width, area.width - lastFrame.width);
  if (area.height > 0) size.height = std::min(size.height, area.height - lastFrame.height);
  return size;
}

void keepInsideWorkArea(Gtk::Window& window, AnchoredLayout& layout) {
  // The window manager frames the window as it maps it, and may change the
  // frame later (its _NET_FRAME_EXTENTS).
  window.add_events(Gdk::PROPERTY_CHANGE_MASK);
  // The final true runs this handler after the default one, and returning false lets other
  // handlers still see the event.
  window.signal_map_event().connect(
      [&window, &layout](GdkEventAny*) {
        fitFramedWindow(window, layout);
        return false;
      },
      true);
  // Without the PROPERTY_CHANGE_MASK added above, GTK would not deliver these events. Only a
  // mapped window is refitted, because the map handler covers the first framing.
  window.signal_property_notify_event().connect(
      [&window, &layout](GdkEventProperty* change) {
        if (change->atom == gdk_atom_intern_static_string("_NET_FRAME_EXTENTS") &&
            window.get_mapped())
          fitFramedWindow(window, layout);
        return false;
      },
      true);
}

}  // namespace ui
