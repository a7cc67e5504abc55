/*
 * Builds one toggle button per caption and keeps the selection in selected_, redrawing all buttons
 * from it; quiet_ stops the clicks that set_active raises from re-entering onClicked.
 */
#include "ui/controls/SegmentedControl.h"

#include "ui/layout/TextScale.h"

namespace ui {

SegmentedControl::SegmentedControl(const std::vector<std::string>& captions, int segmentWidth)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL) {
  get_style_context()->add_class("linked");
  for (std::size_t i = 0; i < captions.size(); ++i) {
    auto button = std::make_unique<Gtk::ToggleButton>(captions[i]);
    button->set_size_request(ui::scaled(segmentWidth), -1);
    // Each handler captures its own index i by value.
    button->signal_clicked().connect([this, i] { onClicked(static_cast<int>(i)); });
    pack_start(*button, Gtk::PACK_SHRINK);
    segments_.push_back(std::move(button));
  }
  show_all_children();
}

void SegmentedControl::showSelection() {
  quiet_ = true;  // set_active reports itself as a click
  for (std::size_t i = 0; i < segments_.size(); ++i)
    segments_[i]->set_active(static_cast<int>(i) == selected_);
  quiet_ = false;
}

void SegmentedControl::select(int index) {
  // No range check: an index outside the segments, such as -1, leaves every button inactive.
  selected_ = index;
  showSelection();
}

void SegmentedControl::onClicked(int index) {
  if (quiet_) return;
  selected_ = index;
  showSelection();  // a click on the selected segment keeps it selected
  action_.emit(index);
}

}  // namespace ui
