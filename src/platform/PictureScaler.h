// Scales a picture to an exact size.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace platform {

// A new picture of exactly width by height pixels (the caller owns it), or
// nullptr for a missing source or a size below one pixel. Without
// anti-aliasing every pixel is copied from its nearest source pixel, so a
// QR code keeps sharp module edges.
GdkPixbuf* scalePicture(const GdkPixbuf* source, int width, int height, bool antiAlias);

}  // namespace platform
