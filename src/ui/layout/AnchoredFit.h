// Where controls go when their text needs more than their design rectangle:
// they grow sideways away from the edges they are anchored to and downwards,
// stay inside their container, and a neighbour on their row with room to
// spare makes way.
#pragma once

#include <functional>
#include <vector>

#include "ui/layout/AnchoredGeometry.h"

namespace ui {

struct FitItem {
  Rect placed;           // where the anchors put it
  unsigned anchors = 0;  // L, T, R, B
  int neededWidth = 0;   // what its content needs at least
  Rect result;           // where it goes
};

// Fits every item into the container (all rectangles in one coordinate
// system). heightFor(index, width) answers the height an item needs at the
// width it is given, so wrapped text is measured at its real width.
void fitItems(std::vector<FitItem>& items, Rect container,
              const std::function<int(std::size_t, int)>& heightFor);

}  // namespace ui
