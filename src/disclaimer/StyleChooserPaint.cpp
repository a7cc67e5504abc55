/*
 * Turns the style chooser's look into plain values: tile colours and fonts by style number, stroke
 * rectangles inset for cairo, a WCAG contrast ratio, and the highlight frame's colour chosen by
 * that ratio. highlightFrame builds on strokeInside and contrastRatio, and nothing keeps state
 * between calls.
 */
#include "disclaimer/StyleChooserPaint.h"

#include <algorithm>
#include <cmath>

namespace disclaimer {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kGold = 0xE99F19;

}  // namespace

TilePaint tilePaint(int tile) {
  switch (tile) {
    case 2:
      return {kBlack, kWhite, kWhite, nullptr, 0, false};
    case 3:
      return {kWhite, kBlack, kBlack, "Times", 14, false};
    case 4:
      return {std::nullopt, kBlack, kGold, "Times", 14, true};
    default:
      return {kWhite, kBlack, kBlack, nullptr, 0, false};
  }
}

// Example: a pen of 4 on a 98 x 28 frame gives x = y = 2, width 94 and height 24. A pen wider than
// the canvas clamps the size to 0 rather than going negative.
StrokeRect strokeInside(double penWidth, int width, int height) {
  const double half = penWidth / 2;
  return {half, half, std::max(0.0, width - penWidth), std::max(0.0, height - penWidth)};
}

StrokeRect tileOutline(int width, int height) { return strokeInside(1, width, height); }

// Each channel is linearised with the sRGB curve and weighted into a luminance. Black against
// white gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1, whatever the argument order.
double contrastRatio(std::uint32_t a, std::uint32_t b) {
  auto luminance = [](std::uint32_t rgb) {
    auto linear = [](std::uint32_t channel) {
      const double v = (channel & 0xFF) / 255.0;
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb >> 16) + 0.7152 * linear(rgb >> 8) + 0.0722 * linear(rgb);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// The better of two colours against the page.
std::uint32_t standsOutMore(std::uint32_t one, std::uint32_t other, std::uint32_t page) {
  return contrastRatio(one, page) >= contrastRatio(other, page) ? one : other;
}

}  // namespace

FrameStroke highlightFrame(bool isHighlighted, int width, int height, std::uint32_t pageColour) {
  const StrokeRect path = strokeInside(kHighlightPenWidth, width, height);
  // Dark or light blue, whichever contrasts more with the page. Only when even that falls below
  // kHighlightContrast does the stronger of black and white replace it.
  std::uint32_t colour = standsOutMore(kHighlightOnLightPage, kHighlightColour, pageColour);
  if (contrastRatio(colour, pageColour) < kHighlightContrast)
    colour = standsOutMore(kBlack, kWhite, pageColour);
  return {isHighlighted, colour, kHighlightPenWidth, path.x, path.y, path.width, path.height};
}

LineStroke infoLineRule(int width) {
  // A 1-pixel line on y 0 would straddle the edge and show as a faint half line.
  return {kInfoLineRuleColour, 1, 0, 0.5, static_cast<double>(std::max(0, width)), 0.5};
}

}  // namespace disclaimer
