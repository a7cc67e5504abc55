#include "disclaimer/StyleChooserPaint.h"

#include <algorithm>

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

StrokeRect strokeInside(double penWidth, int width, int height) {
  const double half = penWidth / 2;
  return {half, half, std::max(0.0, width - penWidth), std::max(0.0, height - penWidth)};
}

StrokeRect tileOutline(int width, int height) { return strokeInside(1, width, height); }

FrameStroke highlightFrame(bool isHighlighted, int width, int height) {
  const StrokeRect path = strokeInside(kHighlightPenWidth, width, height);
  return {isHighlighted, kHighlightColour, kHighlightPenWidth, path.x,
          path.y,        path.width,       path.height};
}

LineStroke infoLineRule(int width) {
  // A 1-pixel line on y 0 would straddle the edge and show as a faint half line.
  return {kInfoLineRuleColour, 1, 0, 0.5, static_cast<double>(std::max(0, width)), 0.5};
}

}  // namespace disclaimer
