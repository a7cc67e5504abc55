// Draws a QR code for a text.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <string>

namespace platform {

// The QR code of the text as a new RGB picture (the caller owns it): two
// pixels a module, with a one-module margin in the background colour. The
// colours are 0xRRGGBB. Text beyond Latin-1 is marked as UTF-8 so that
// readers decode it correctly. nullptr when the text cannot be encoded.
GdkPixbuf* makeQrCode(const std::string& text, std::uint32_t foreground, std::uint32_t background);

}  // namespace platform
