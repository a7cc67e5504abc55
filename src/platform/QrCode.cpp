#include "platform/QrCode.h"

#include <zint.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace platform {
namespace {

constexpr int kUtf8Eci = 26;

struct SymbolDeleter {
  void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

void writeColour(char (&target)[10], std::uint32_t rgb) {
  std::snprintf(target, sizeof target, "%06X", static_cast<unsigned>(rgb & 0xFFFFFFu));
}

// True when the UTF-8 text holds a character above U+00FF. Lead bytes C2 and
// C3 start the characters U+0080 to U+00FF; every other non-ASCII lead byte
// starts a character beyond Latin-1 (or is invalid, which UTF-8 mode rejects).
bool needsUtf8Eci(const std::string& text) {
  for (unsigned char byte : text) {
    const bool leadByte = byte >= 0xC0;
    if (leadByte && byte != 0xC2 && byte != 0xC3) return true;
  }
  return false;
}

GdkPixbuf* copyBitmap(const zint_symbol& symbol) {
  const int width = symbol.bitmap_width;
  const int height = symbol.bitmap_height;
  if (symbol.bitmap == nullptr || width < 1 || height < 1) return nullptr;
  GdkPixbuf* picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
  if (picture == nullptr) return nullptr;
  // Zint's rows are packed; the picture's rows may be padded.
  const int stride = gdk_pixbuf_get_rowstride(picture);
  guchar* pixels = gdk_pixbuf_get_pixels(picture);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  for (int row = 0; row < height; ++row)
    std::memcpy(pixels + static_cast<std::size_t>(row) * stride,
                symbol.bitmap + static_cast<std::size_t>(row) * rowBytes, rowBytes);
  return picture;
}

}  // namespace

GdkPixbuf* makeQrCode(const std::string& text, std::uint32_t foreground, std::uint32_t background) {
  std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
  if (!symbol) return nullptr;
  symbol->symbology = BARCODE_QRCODE;
  symbol->scale = 1.0f;
  // A quiet zone in the background colour; a bare border would be drawn in
  // the foreground colour and make the code unreadable.
  symbol->whitespace_width = 1;
  symbol->whitespace_height = 1;
  writeColour(symbol->fgcolour, foreground);
  writeColour(symbol->bgcolour, background);
  symbol->input_mode = UNICODE_MODE;
  if (needsUtf8Eci(text)) symbol->eci = kUtf8Eci;

  const int result =
      ZBarcode_Encode_and_Buffer(symbol.get(), reinterpret_cast<const unsigned char*>(text.data()),
                                 static_cast<int>(text.size()), 0);
  if (result >= ZINT_ERROR) return nullptr;  // 1 to 4 are warnings only.
  return copyBitmap(*symbol);
}

}  // namespace platform
