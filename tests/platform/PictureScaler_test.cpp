/*
 * Checks that scalePicture gives exactly the requested width and height when it shrinks, grows or
 * changes the aspect ratio, and that it returns null for a zero size or a null source. A second
 * test builds a one-row picture of alternating black and white stripes and collects the red values
 * after scaling: without anti-aliasing only the source colours appear, while smoothing blends
 * them. The caller owns every picture returned and unrefs it.
 */
#include "platform/PictureScaler.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A picture of `width` pixels in one row, black and white in turn.
GdkPixbuf* stripes(int width) {
  // No alpha and 8 bits per sample give 3 bytes per pixel. With a single row the rowstride never
  // matters, so x * 3 addresses each pixel.
  GdkPixbuf* picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, 1);
  guchar* pixels = gdk_pixbuf_get_pixels(picture);
  for (int x = 0; x < width; ++x)
    for (int channel = 0; channel < 3; ++channel) pixels[x * 3 + channel] = x % 2 ? 255 : 0;
  return picture;
}

std::set<int> redValues(const GdkPixbuf* picture) {
  std::set<int> values;
  // Rows are stepped by the rowstride, which may exceed width times channels, so padding bytes at
  // row ends are skipped.
  const guchar* pixels = gdk_pixbuf_read_pixels(picture);
  const int stride = gdk_pixbuf_get_rowstride(picture);
  const int channels = gdk_pixbuf_get_n_channels(picture);
  for (int y = 0; y < gdk_pixbuf_get_height(picture); ++y)
    for (int x = 0; x < gdk_pixbuf_get_width(picture); ++x)
      values.insert(pixels[y * stride + x * channels]);
  return values;
}

TEST(PictureScaler, GivesExactlyTheRequestedSize) {
  struct Size {
    int width, height;
  };
  GdkPixbuf* source = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 62, 62);
  for (const Size size : {Size{64, 64}, Size{236, 236}, Size{31, 7}, Size{1, 1}, Size{300, 2}}) {
    GdkPixbuf* scaled = platform::scalePicture(source, size.width, size.height, false);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(gdk_pixbuf_get_width(scaled), size.width);
    EXPECT_EQ(gdk_pixbuf_get_height(scaled), size.height);
    g_object_unref(scaled);
  }
  EXPECT_EQ(platform::scalePicture(source, 0, 10, false), nullptr);
  EXPECT_EQ(platform::scalePicture(nullptr, 10, 10, false), nullptr);
  g_object_unref(source);
}

TEST(PictureScaler, WithoutAntiAliasingMakesNoInBetweenColours) {
  GdkPixbuf* source = stripes(4);
  // Four stripes scaled to 13 pixels is not a whole-number ratio. Nearest sampling still copies
  // only 0 or 255, while the smooth version mixes neighbouring stripes into further values.
  GdkPixbuf* sharp = platform::scalePicture(source, 13, 3, false);
  GdkPixbuf* smooth = platform::scalePicture(source, 13, 3, true);
  EXPECT_EQ(redValues(sharp), (std::set<int>{0, 255}));
  EXPECT_GT(redValues(smooth).size(), 2u);
  g_object_unref(smooth);
  g_object_unref(sharp);
  g_object_unref(source);
}

}  // namespace
