/*
 * Checks makeQrCode in three ways. Codes are rendered, enlarged with scalePicture without
 * smoothing, saved as PNG and read back with the external zbarimg tool. Single pixels are sampled
 * to check the colours and the background margin. Text outside Latin-1 must come back unchanged,
 * and empty or oversized text yields no picture. Colours are passed as 0xRRGGBB integers, the same
 * packing pixelAt returns.
 */
#include "platform/QrCode.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <string>

#include "i18n/MakerAddresses.h"
#include "platform/PictureScaler.h"
#include "testing/TestEnvironment.h"

namespace {

// What zbarimg reads from the picture, saved as PNG in the test's HOME.
std::string decodeWithZbar(GdkPixbuf* picture, const std::string& name) {
  // The name keeps the files saved within one test apart.
  const std::string file = testing_env::homeDir() + "/" + name + ".png";
  // Each failing step returns a marker string instead of text, so the failed comparison shows
  // which step went wrong.
  if (!gdk_pixbuf_save(picture, file.c_str(), "png", nullptr, nullptr)) return "(not saved)";
  const char* argv[] = {"zbarimg", "--nodbus", "-q", "--raw", file.c_str(), nullptr};
  gchar* out = nullptr;
  gint status = 0;
  if (!g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                    nullptr, &out, nullptr, &status, nullptr))
    return "(zbarimg did not run)";
  std::string text = out ? out : "";
  g_free(out);
  // Only one trailing newline is removed from zbarimg's raw output.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

std::uint32_t pixelAt(const GdkPixbuf* picture, int x, int y) {
  const guchar* p = gdk_pixbuf_read_pixels(picture) + y * gdk_pixbuf_get_rowstride(picture) +
                    x * gdk_pixbuf_get_n_channels(picture);
  // Packs the first three channels as 0xRRGGBB and ignores any alpha channel.
  return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

TEST(QrCode, ProductPageReadsBackAtBothCanvasSizes) {
  GdkPixbuf* code = platform::makeQrCode(maker::kProductPage, 0x000000, 0xE1E1E1);
  ASSERT_NE(code, nullptr);
  // The code must still decode after nearest-neighbour scaling to each of these sizes.
  for (int size : {64, 236}) {
    GdkPixbuf* shown = platform::scalePicture(code, size, size, false);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(decodeWithZbar(shown, "qr" + std::to_string(size)), maker::kProductPage)
        << "at " << size << " pixels";
    g_object_unref(shown);
  }
  g_object_unref(code);
}

TEST(QrCode, UsesTheGivenColoursWithAMarginInTheBackground) {
  GdkPixbuf* code = platform::makeQrCode("Kalvento", 0x102030, 0xF0E0D0);
  ASSERT_NE(code, nullptr);
  const int width = gdk_pixbuf_get_width(code);
  EXPECT_EQ(width, gdk_pixbuf_get_height(code));
  // Two pixels a module: the margin module is background, the finder pattern's
  // corner right inside it is foreground.
  EXPECT_EQ(pixelAt(code, 0, 0), 0xF0E0D0u);
  EXPECT_EQ(pixelAt(code, 1, 1), 0xF0E0D0u);
  // With two pixels per module, pixels 0 and 1 are the one-module margin and pixel 2 is the first
  // pixel of the finder pattern.
  EXPECT_EQ(pixelAt(code, 2, 2), 0x102030u);
  EXPECT_EQ(pixelAt(code, width - 1, width - 1), 0xF0E0D0u);
  g_object_unref(code);
}

TEST(QrCode, TextBeyondLatin1ReadsBackUnchanged) {
  for (const std::string text : {"Grüße aus Köln", "Preis • 5 €", "Ελληνικά • 東京"}) {
    GdkPixbuf* code = platform::makeQrCode(text, 0x000000, 0xFFFFFF);
    ASSERT_NE(code, nullptr);
    // Enlarged threefold so that each module covers more pixels for the reader.
    GdkPixbuf* large = platform::scalePicture(code, gdk_pixbuf_get_width(code) * 3,
                                              gdk_pixbuf_get_height(code) * 3, false);
    EXPECT_EQ(decodeWithZbar(large, "utf8"), text);
    g_object_unref(large);
    g_object_unref(code);
  }
}

TEST(QrCode, UnencodableTextGivesNoPicture) {
  EXPECT_EQ(platform::makeQrCode("", 0x000000, 0xE1E1E1), nullptr);
  // 8000 bytes exceed the largest amount of data a QR code can hold, so generation fails.
  EXPECT_EQ(platform::makeQrCode(std::string(8000, 'x'), 0x000000, 0xE1E1E1), nullptr);
}

}  // namespace
