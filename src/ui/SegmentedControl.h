// A row of joined toggle buttons of which exactly one is selected.
#pragma once

#include <gtkmm.h>

#include <memory>
#include <string>
#include <vector>

namespace ui {

class SegmentedControl : public Gtk::Box {
 public:
  SegmentedControl(const std::vector<std::string>& captions, int segmentWidth);

  int selected() const;
  // Selects a segment without raising the action signal.
  void select(int index);
  // Raised when the user clicks a segment, with its index.
  sigc::signal<void(int)>& signal_action() { return action_; }
  Gtk::ToggleButton& segment(int index) { return *segments_.at(index); }

 private:
  void onToggled(int index);

  std::vector<std::unique_ptr<Gtk::RadioButton>> segments_;
  sigc::signal<void(int)> action_;
  bool quiet_ = false;
};

}  // namespace ui
