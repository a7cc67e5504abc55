// The desktop's text scale: the Large Text setting (GTK's Xft DPI, which
// GNOME's text-scaling-factor and GDK_DPI_SCALE change) as a factor of the
// 96 dpi the layouts were drawn for.
#pragma once

#include "ui/layout/AnchoredGeometry.h"

namespace ui {

// 1 at 96 dpi, 1.25 at 120 dpi; read from the default screen's resolution.
double textScale();

// Lengths in design pixels, scaled by the text scale.
int scaled(int designPixels);
double scaled(double designPixels);
Size scaled(Size design);

// A window's size at the text scale, plus extra pixels (a menu bar), but no
// larger than the screen's work area leaves inside the window manager's
// frame (ui/layout/WorkArea.h): Large Text on a small screen.
Size scaledWindowSize(Size design, Size extra = {});

}  // namespace ui
