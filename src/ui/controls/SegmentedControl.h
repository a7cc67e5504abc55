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

  int selected() const { return selected_; }
  // Selects a segment without raising the action signal.
  void select(int index);
  // Raised when the user clicks a segment, with its index.
  sigc::signal<void(int)>& signal_action() { return action_; }
  Gtk::ToggleButton& segment(int index) { return *segments_.at(index); }

 private:
  void onClicked(int index);
  void showSelection();

  // Plain toggle buttons rather than radio buttons: GTK's radio buttons pull
  // the SVG icon loader into the process at start-up, a few MiB for nothing.
  std::vector<std::unique_ptr<Gtk::ToggleButton>> segments_;
  sigc::signal<void(int)> action_;
  int selected_ = -1;
  bool quiet_ = false;
};

}  // namespace ui
