#include "disclaimer/StyleChooserPaint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace disclaimer {
namespace {

TEST(TilePaint, EachTileImitatesItsBadge) {
  struct Case {
    int tile;
    std::optional<std::uint32_t> fill;
    std::uint32_t outline, text;
    const char* font;
    double size;
    bool bold;
  };
  const Case cases[] = {
      {1, 0xFFFFFF, 0x000000, 0x000000, nullptr, 0, false},
      {2, 0x000000, 0xFFFFFF, 0xFFFFFF, nullptr, 0, false},
      {3, 0xFFFFFF, 0x000000, 0x000000, "Times", 14, false},
      {4, std::nullopt, 0x000000, 0xE99F19, "Times", 14, true},  // the group box shows through
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("tile " + std::to_string(c.tile));
    const TilePaint paint = tilePaint(c.tile);
    EXPECT_EQ(paint.fill, c.fill);
    EXPECT_EQ(paint.outline, c.outline);
    EXPECT_EQ(paint.text, c.text);
    if (c.font == nullptr) {
      EXPECT_EQ(paint.fontFamily, nullptr);
    } else {
      ASSERT_NE(paint.fontFamily, nullptr);
      EXPECT_STREQ(paint.fontFamily, c.font);
    }
    EXPECT_EQ(paint.fontSize, c.size);
    EXPECT_EQ(paint.bold, c.bold);
  }
}

// The pen is centred on the path: its outer edge must meet the canvas edge,
// neither cut off outside nor leaving a gap.
void expectPenFillsCanvasEdge(double pen, double x, double y, double w, double h, int width,
                              int height) {
  EXPECT_DOUBLE_EQ(x - pen / 2, 0);
  EXPECT_DOUBLE_EQ(y - pen / 2, 0);
  EXPECT_DOUBLE_EQ(x + w + pen / 2, width);
  EXPECT_DOUBLE_EQ(y + h + pen / 2, height);
}

TEST(HighlightFrame, WholePenLiesInsideTheCanvas) {
  const int sizes[][2] = {{139, 28}, {98, 28}, {4, 4}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]));
    const FrameStroke frame = highlightFrame(true, size[0], size[1], 0xFFFFFF);
    EXPECT_TRUE(frame.draw);
    EXPECT_EQ(frame.penWidth, 4);
    expectPenFillsCanvasEdge(frame.penWidth, frame.x, frame.y, frame.width, frame.height, size[0],
                             size[1]);
  }
  EXPECT_FALSE(highlightFrame(false, 98, 28, 0xFFFFFF).draw);
}

// The chosen sample is plain to see on any page colour the user picks: the
// frame stands out from the page by 3:1 at least.
TEST(HighlightFrame, StandsOutFromEveryPageColour) {
  EXPECT_NEAR(contrastRatio(0x000000, 0xFFFFFF), 21.0, 0.01);
  EXPECT_NEAR(contrastRatio(0x777777, 0xFFFFFF), 4.48, 0.01);
  EXPECT_EQ(highlightFrame(true, 98, 28, 0xFFFFFF).colour, kHighlightOnLightPage);
  EXPECT_EQ(highlightFrame(true, 98, 28, 0x000000).colour, kHighlightColour);
  for (std::uint32_t red = 0; red <= 0xFF; red += 0x33)
    for (std::uint32_t green = 0; green <= 0xFF; green += 0x11)
      for (std::uint32_t blue = 0; blue <= 0xFF; blue += 0x33) {
        const std::uint32_t page = red << 16 | green << 8 | blue;
        EXPECT_GE(contrastRatio(highlightFrame(true, 98, 28, page).colour, page), 3.0)
            << std::hex << page;
      }
}

TEST(HighlightFrame, TinyCanvasGetsNoNegativeRectangle) {
  const FrameStroke frame = highlightFrame(true, 2, 1, 0xFFFFFF);
  EXPECT_GE(frame.width, 0);
  EXPECT_GE(frame.height, 0);
}

TEST(TileOutline, OnePixelPenInsideTheTile) {
  const StrokeRect outline = tileOutline(90, 20);
  expectPenFillsCanvasEdge(1, outline.x, outline.y, outline.width, outline.height, 90, 20);
}

TEST(InfoLineRule, CoversTheStripsTopRowAcrossItsWidth) {
  const LineStroke rule = infoLineRule(680);
  EXPECT_EQ(rule.colour, 0xA1A2A2u);  // RGB 161, 162, 162
  EXPECT_EQ(rule.x0, 0);
  EXPECT_EQ(rule.x1, 680);
  EXPECT_EQ(rule.y0, rule.y1);
  EXPECT_DOUBLE_EQ(rule.y0 - rule.penWidth / 2, 0);
  EXPECT_DOUBLE_EQ(rule.y0 + rule.penWidth / 2, 1);
}

TEST(StyleSamples, FramesSitAroundTheirSamplesInsideTheGroupBox) {
  constexpr WindowRect kGroupBox{39, 724, 600, 69};
  auto insideGroupBox = [&](const WindowRect& r) {
    return r.left >= kGroupBox.left && r.top >= kGroupBox.top &&
           r.left + r.width <= kGroupBox.left + kGroupBox.width &&
           r.top + r.height <= kGroupBox.top + kGroupBox.height;
  };
  int framedAtStart = 0;
  for (std::size_t i = 0; i < kStyleSamples.size(); ++i) {
    const StyleSample& s = kStyleSamples[i];
    SCOPED_TRACE(s.sampleName);
    EXPECT_EQ(s.style, static_cast<int>(i));
    EXPECT_TRUE(insideGroupBox(s.sample));
    EXPECT_TRUE(insideGroupBox(s.frame));
    if (s.framedAtStart) ++framedAtStart;
    if (s.style == 0) {
      EXPECT_STREQ(s.sampleName, "lbHaftung");
      EXPECT_EQ(s.sample.left - s.frame.left, 6);
      EXPECT_EQ(s.sample.top - s.frame.top, 4);
    } else {
      EXPECT_EQ(std::string(s.sampleName), "cvType" + std::to_string(s.style));
      EXPECT_EQ(s.sample.left - s.frame.left, 4);
      EXPECT_EQ(s.sample.top - s.frame.top, 4);
      EXPECT_EQ(s.frame.width - s.sample.width, 8);
      EXPECT_EQ(s.frame.height - s.sample.height, 8);
    }
    EXPECT_EQ(std::string(s.frameName), "cvHighlight" + std::to_string(s.style));
  }
  EXPECT_EQ(framedAtStart, 1);
  EXPECT_TRUE(kStyleSamples[0].framedAtStart);
}

}  // namespace
}  // namespace disclaimer
