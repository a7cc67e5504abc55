// What the link style chooser paints and where its samples and frames sit.
// The window only turns this data into widgets and cairo calls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace disclaimer {

// The word on the four tiles: at rest, and while the pointer is over a tile.
inline constexpr const char* kTileWordAtRest = "Haftungs-";
inline constexpr const char* kTileWordUnderPointer = "ausschluss";

// The text link's sample: a label, not translated.
inline constexpr const char* kTextSampleText = "Haftungsausschluss";
inline constexpr std::uint32_t kTextSampleColour = 0x000080;

// Where the tile's word starts: x and text baseline, in tile coordinates.
inline constexpr double kTileTextX = 15;
inline constexpr double kTileTextBaselineY = 15;

struct TilePaint {
  std::optional<std::uint32_t> fill;  // none: the group box shows through
  std::uint32_t outline;              // 1-pixel outline of the whole tile
  std::uint32_t text;
  const char* fontFamily;  // nullptr = the canvas's default font
  double fontSize;         // 0 = the default size
  bool bold;
};

// The look of tile 1..4, imitating the service's badge of the same style.
// Any other number gets tile 1's look.
TilePaint tilePaint(int tile);

// A rectangle to stroke, already placed for cairo.
struct StrokeRect {
  double x, y, width, height;
};

// Cairo centres a stroke on its path, so a pen laid along the canvas edge would
// lose half its width outside. Insetting the path by half the pen keeps the whole
// pen inside a width x height canvas, its outer edge on the canvas edge.
StrokeRect strokeInside(double penWidth, int width, int height);

// The tile's 1-pixel outline round its whole area.
StrokeRect tileOutline(int width, int height);

struct FrameStroke {
  bool draw;
  std::uint32_t colour;
  double penWidth;
  double x, y, width, height;
};

// The frame's colours: the light blue on a dark page, a dark blue on a light
// one, black or white on a page of middle lightness; it always stands out
// from the page at kHighlightContrast or more.
inline constexpr std::uint32_t kHighlightColour = 0xA9D3EA;
inline constexpr std::uint32_t kHighlightOnLightPage = 0x1C5FAD;
inline constexpr double kHighlightContrast = 3.0;
inline constexpr double kHighlightPenWidth = 4;

// WCAG 2's contrast ratio of two colours (0xRRGGBB), from 1 to 21.
double contrastRatio(std::uint32_t a, std::uint32_t b);

// The frame round the chosen sample on the page colour behind the samples;
// nothing when not highlighted.
FrameStroke highlightFrame(bool isHighlighted, int width, int height, std::uint32_t pageColour);

struct LineStroke {
  std::uint32_t colour;
  double penWidth;
  double x0, y0, x1, y1;
};

inline constexpr std::uint32_t kInfoLineRuleColour = 0xA1A2A2;  // RGB 161, 162, 162

// The rule along the top edge of the info line's strip, one pixel high and
// fully on the strip's first row.
LineStroke infoLineRule(int width);

// Positions in window coordinates: left, top, width, height.
struct WindowRect {
  int left, top, width, height;
};

struct StyleSample {
  int style;
  const char* sampleName;
  WindowRect sample;
  const char* frameName;
  WindowRect frame;
  bool framedAtStart;
};

// The five samples, by style: the text sample and the four tiles, each with
// the frame that lies round and over it.
inline constexpr std::array<StyleSample, 5> kStyleSamples{{
    {0, "lbHaftung", {57, 760, 134, 20}, "cvHighlight0", {51, 756, 139, 28}, true},
    {1, "cvType1", {205, 760, 90, 20}, "cvHighlight1", {201, 756, 98, 28}, false},
    {2, "cvType2", {315, 760, 90, 20}, "cvHighlight2", {311, 756, 98, 28}, false},
    {3, "cvType3", {426, 760, 90, 20}, "cvHighlight3", {422, 756, 98, 28}, false},
    {4, "cvType4", {535, 760, 90, 20}, "cvHighlight4", {531, 756, 98, 28}, false},
}};

}  // namespace disclaimer
