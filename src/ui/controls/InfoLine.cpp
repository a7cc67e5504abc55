#include "ui/controls/InfoLine.h"

bool InfoLineStrip::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  // A one-pixel rule of RGB 161, 162, 162 along the top edge.
  cr->set_source_rgb(161 / 255.0, 162 / 255.0, 162 / 255.0);
  cr->set_line_width(1);
  cr->move_to(0, 0.5);
  cr->line_to(get_allocated_width(), 0.5);
  cr->stroke();
  return false;
}

void InfoLineTimer::start() {
  // A start from inside a tick leaves the running timer as it is.
  if (ticking_) return;
  connection_.disconnect();
  connection_ = Glib::signal_timeout().connect(
      [this] {
        ticking_ = true;
        onTick_();
        ticking_ = false;
        return true;
      },
      kPeriodMs);
}
