// Where a control anchored to window edges goes when the window is resized.
#pragma once

#include <cmath>

namespace ui {

enum Anchor : unsigned { L = 1, T = 2, R = 4, B = 8 };

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool operator==(const Rect&) const = default;
};

struct Size {
  int width = 0, height = 0;
};

// A control anchored left and right stretches with the width; one anchored
// only right keeps its distance to the right edge; likewise top and bottom.
// Without either anchor of a pair it keeps its left (or top) position.
inline Rect anchoredRect(const Rect& design, unsigned anchors, Size designWindow, Size window) {
  const int dx = window.width - designWindow.width;
  const int dy = window.height - designWindow.height;
  Rect r = design;
  if ((anchors & R) && (anchors & L))
    r.width += dx;
  else if (anchors & R)
    r.x += dx;
  if ((anchors & B) && (anchors & T))
    r.height += dy;
  else if (anchors & B)
    r.y += dy;
  if (r.width < 0) r.width = 0;
  if (r.height < 0) r.height = 0;
  return r;
}

// A design length at the desktop's text scale.
inline int scaleLength(int length, double factor) {
  return static_cast<int>(std::lround(length * factor));
}

// Scales the edges rather than the sizes, so that rectangles that touch in
// the design still touch.
inline Rect scaleRect(const Rect& design, double factor) {
  const int x = scaleLength(design.x, factor), y = scaleLength(design.y, factor);
  return {x, y, scaleLength(design.right(), factor) - x, scaleLength(design.bottom(), factor) - y};
}

}  // namespace ui
