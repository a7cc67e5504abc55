// A plain rectangle filled with one colour, with a one-pixel border whose top
// and left edges may differ in colour from its bottom and right edges.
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

  // The appearance code sets these when the desktop turns light or dark.
  void setBorderColours(std::uint32_t topLeft, std::uint32_t bottomRight);
  std::uint32_t topLeftBorder() const { return topLeft_; }
  std::uint32_t bottomRightBorder() const { return bottomRight_; }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  std::uint32_t fill_ = 0xFFFFFF;
  std::uint32_t topLeft_ = 0x000000;
  std::uint32_t bottomRight_ = 0x000000;
};

}  // namespace ui
