// Where a control anchored to window edges goes when the window is resized.
#pragma once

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

}  // namespace ui
