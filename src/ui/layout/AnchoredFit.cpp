#include "ui/layout/AnchoredFit.h"

#include <algorithm>

namespace ui {

namespace {

struct Span {
  int start, length;
};

// Grows a span to `needed` away from its anchored edge (towards the start
// when only the far edge is anchored), then keeps it inside [low, high).
Span fitSpan(Span placed, int needed, bool startAnchored, bool endAnchored, int low, int high) {
  Span s = placed;
  if (needed > s.length) {
    if (endAnchored && !startAnchored) s.start -= needed - s.length;
    s.length = needed;
  }
  s.length = std::min(s.length, std::max(0, high - low));
  if (s.start + s.length > high) s.start = high - s.length;
  if (s.start < low) s.start = low;
  return s;
}

bool overlap(int a0, int a1, int b0, int b1) { return a0 < b1 && b0 < a1; }

bool intersects(const Rect& a, const Rect& b) {
  return overlap(a.x, a.right(), b.x, b.right()) && overlap(a.y, a.bottom(), b.y, b.bottom());
}

// A control that grew into a neighbour on its row takes the room the
// neighbour does not need: the neighbour ends (or starts) at the gap the
// design left between them. One on its right keeps the width its content
// needs, moving right where its container leaves room.
void makeWay(std::vector<FitItem>& items, const Rect& container) {
  for (const FitItem& grown : items) {
    if (grown.result.width <= grown.placed.width) continue;
    for (FitItem& other : items) {
      if (&other == &grown || intersects(other.placed, grown.placed)) continue;
      if (!intersects(other.result, grown.result)) continue;
      if (other.placed.right() <= grown.placed.x) {
        const int gap = grown.placed.x - other.placed.right();
        other.result.width = std::max(0, grown.result.x - gap - other.result.x);
      } else if (other.placed.x >= grown.placed.right()) {
        const int gap = other.placed.x - grown.placed.right();
        const int right = other.result.right();
        other.result.x = std::min(right, grown.result.right() + gap);
        const int roomToTheEdge = container.right() - other.result.x;
        other.result.width =
            std::max(right - other.result.x, std::min(other.neededWidth, roomToTheEdge));
      }
    }
  }
}

}  // namespace

void fitItems(std::vector<FitItem>& items, Rect container,
              const std::function<int(std::size_t, int)>& heightFor) {
  for (FitItem& item : items) {
    const Span x = fitSpan({item.placed.x, item.placed.width}, item.neededWidth, item.anchors & L,
                           item.anchors & R, container.x, container.right());
    item.result = {x.start, item.placed.y, x.length, item.placed.height};
  }
  makeWay(items, container);
  for (std::size_t i = 0; i < items.size(); ++i) {
    FitItem& item = items[i];
    // Downwards, even when anchored to the bottom only: the rows above such a
    // control are spaced for the height GTK gives it (the language switch
    // below the preview). Only the container's edge pushes it up.
    const Span y = fitSpan({item.placed.y, item.placed.height}, heightFor(i, item.result.width),
                           true, false, container.y, container.bottom());
    item.result.y = y.start;
    item.result.height = y.length;
  }
}

}  // namespace ui
