#include "platform/PictureScaler.h"

namespace platform {

GdkPixbuf* scalePicture(const GdkPixbuf* source, int width, int height, bool antiAlias) {
  if (source == nullptr || width < 1 || height < 1) return nullptr;
  // gdk-pixbuf takes a non-const source although it only reads it.
  return gdk_pixbuf_scale_simple(const_cast<GdkPixbuf*>(source), width, height,
                                 antiAlias ? GDK_INTERP_BILINEAR : GDK_INTERP_NEAREST);
}

}  // namespace platform
