// The frame round the chosen link style sample, in a colour that stands out
// from the page colour behind the samples.
#pragma once

#include <gtkmm.h>

#include <cstdint>

// It lies round and over its sample but has no window of its own, so the
// pointer's enter, exit and press events reach the sample beneath it.
class cvHighlight : public Gtk::DrawingArea {
 public:
  cvHighlight();

  bool isHighlighted = false;
  // The page colour the samples stand on (0xRRGGBB).
  std::uint32_t pageColour = 0xFFFFFF;

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
};
