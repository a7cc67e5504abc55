/*
 * Builds a row of linked radio buttons drawn as toggle buttons, one per caption. The shared group
 * keeps one of them active. User clicks reach signal_action through onToggled, while select()
 * raises quiet_ so changes made in code stay silent.
 */
#include "ui/SegmentedControl.h"

namespace ui {

SegmentedControl::SegmentedControl(const std::vector<std::string>& captions, int segmentWidth)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL) {
  get_style_context()->add_class("linked");
  Gtk::RadioButton::Group group;
  // With no captions there are no segments, and selected() returns -1.
  for (std::size_t i = 0; i < captions.size(); ++i) {
    auto button = std::make_unique<Gtk::RadioButton>(group, captions[i]);
    button->set_mode(false);  // drawn as a button, not a round indicator
    button->set_size_request(segmentWidth, -1);
    // The index is captured by value, so each button reports its own position.
    button->signal_toggled().connect([this, i] { onToggled(static_cast<int>(i)); });
    pack_start(*button, Gtk::PACK_SHRINK);
    segments_.push_back(std::move(button));
  }
  show_all_children();
}

int SegmentedControl::selected() const {
  for (std::size_t i = 0; i < segments_.size(); ++i)
    if (segments_[i]->get_active()) return static_cast<int>(i);
  return -1;
}

void SegmentedControl::select(int index) {
  quiet_ = true;
  segments_.at(index)->set_active(true);
  quiet_ = false;
}

// Only the button turning on emits, so each click gives one action.
void SegmentedControl::onToggled(int index) {
  // A radio group toggles twice per click: once off, once on.
  if (!quiet_ && segments_[index]->get_active()) action_.emit(index);
}

}  // namespace ui
