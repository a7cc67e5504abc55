// The light-blue frame round the chosen link style sample.
#pragma once

#include <gtkmm.h>

// It lies round and over its sample but has no window of its own, so the
// pointer's enter, exit and press events reach the sample beneath it.
class cvHighlight : public Gtk::DrawingArea {
 public:
  cvHighlight();

  bool isHighlighted = false;

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
};
