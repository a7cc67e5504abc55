#include "ui/tabs/InfoLine.h"

#include <atk/atk.h>

#include <algorithm>
#include <cmath>

#include "ui/controls/Announce.h"
#include "ui/layout/Fonts.h"

using ui::B;
using ui::L;
using ui::R;

InfoLine::InfoLine() : timer([this] { timerTick(); }) {
  text.set_xalign(0);
  // A message is never shortened: a long one wraps, and the strip grows
  // upwards into the tabs' room (makeRoom).
  text.set_line_wrap(true);
  text.set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  text.signal_size_allocate().connect([this](Gtk::Allocation& allocation) {
    if (allocation.get_width() == width_) return;
    width_ = allocation.get_width();
    // Not inside GTK's allocation: the layout is changed once it is done.
    Glib::signal_idle().connect_once(sigc::mem_fun(*this, &InfoLine::makeRoom));
  });
  text.set_selectable(true);
  text.set_can_focus(false);
  ui::setFont(text, 10);
  text.set_text("");
  atk_object_set_role(strip.get_accessible()->gobj(), ATK_ROLE_STATUSBAR);
  atk_object_set_role(text.get_accessible()->gobj(), ATK_ROLE_NOTIFICATION);
}

void InfoLine::place(ui::AnchoredLayout& windowLayout) {
  layout_ = &windowLayout;
  windowLayout.place(strip, kStrip, L | R | B);
  windowLayout.place(text, kText, L | R | B);
}

void InfoLine::showForAWhile(const std::string& message) {
  show(message);
  timer.start();
}

void InfoLine::show(const std::string& message) {
  lasts_ = false;
  text.set_text(message);
  // The message is the label's text alone: no tooltip or description may
  // still hold an older one, which a screen reader would read again.
  gtk_widget_set_tooltip_text(GTK_WIDGET(text.gobj()), nullptr);
  atk_object_set_description(text.get_accessible()->gobj(), "");
  makeRoom();
  if (!message.empty()) ui::announceAnew(text);
}

void InfoLine::showLasting(const std::string& message) {
  show(message);
  lasts_ = true;
}

void InfoLine::timerTick() {
  if (!lasts_) showForAWhile("");
}

void InfoLine::makeRoom() {
  if (!layout_) return;
  const int width = text.get_allocated_width();
  if (width <= 1) return;  // not laid out yet: its allocation calls again
  int needed = 0, natural = 0;
  text.get_preferred_height_for_width(width, needed, natural);
  const double scale = layout_->scale();
  const int beyondOneLine = std::max(0, needed - ui::scaleLength(kText.height, scale));
  const int extra = static_cast<int>(std::ceil(beyondOneLine / scale));  // in design pixels
  if (extra == extraHeight_) return;
  extraHeight_ = extra;
  extraHeightChanged_.emit(extra);
  ui::Rect stripRect = kStrip, textRect = kText;
  for (ui::Rect* grown : {&stripRect, &textRect}) {
    grown->y -= extra;
    grown->height += extra;
  }
  layout_->setDesignRect(strip, stripRect);
  layout_->setDesignRect(text, textRect);
}
