// A plain rectangle filled with one colour, with a one-pixel border.
#pragma once

#include <gtkmm.h>

#include <cstdint>

#include "ui/controls/KeyboardControl.h"

namespace ui {

// A push button for the keyboard and screen readers: Space or Return opens
// the same colour picker as a click; the current colour ("#FFFFFF") is its
// accessible description.
class ColourSwatch : public KeyboardControl<Gtk::DrawingArea> {
 public:
  ColourSwatch();

  void setFillColour(std::uint32_t rgb);
  std::uint32_t fillColour() const { return fill_; }

  // The appearance code sets it when the desktop turns light or dark.
  void setBorderColour(std::uint32_t rgb);
  std::uint32_t borderColour() const { return border_; }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  std::uint32_t fill_ = 0xFFFFFF;
  std::uint32_t border_ = 0x000000;
};

}  // namespace ui
