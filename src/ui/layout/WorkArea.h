// The part of the screen the window manager leaves to windows (its panels
// taken off), and the frame it draws round each window: a window fits when
// it fits there with its frame, its smallest size included.
#pragma once

#include <gtkmm.h>

#include "ui/layout/AnchoredGeometry.h"

namespace ui {

class AnchoredLayout;

// The work area of the monitor the window is on, in screen coordinates; the
// primary monitor's for a window not shown yet or none given.
Rect workArea(Gtk::Window* window = nullptr);

// What the window manager's frame adds to a window's width and height, as
// last seen round a window of the program; nothing without a window manager
// or before one was framed.
Size frameAllowance();

// The size, but no larger than the work area leaves inside the frame.
Size fitWorkArea(Size size);

// Once the window manager has framed the window: its smallest size (the
// layout's) and its size are fitted to the work area with the frame, and the
// frame is moved into the work area where it stands out of it.
void keepInsideWorkArea(Gtk::Window& window, AnchoredLayout& layout);

}  // namespace ui
