// The main window's info line: a message at the window's foot, on its strip,
// until the next tick of its 5-second timer, or lasting until the next one
// (an address that could not be opened, to be copied). A message of more
// lines grows the strip upwards; the window gives it that room from the tabs.
#pragma once

#include <gtkmm.h>

#include <string>

#include "ui/controls/InfoLine.h"
#include "ui/layout/AnchoredLayout.h"

class InfoLine {
 public:
  // The strip and the text below the tabs, as designed for a message of one line.
  static constexpr ui::Rect kStrip{0, 854, 680, 22}, kText{5, 856, 664, 20};

  InfoLine();

  // Places the strip and the text in the window's layout.
  void place(ui::AnchoredLayout& windowLayout);
  // Shows the message until the timer's next tick clears it.
  void showForAWhile(const std::string& text);
  // Sets the text; a message is presented as a notification.
  void show(const std::string& text);
  // A message that stays until the next one replaces it: one to copy from.
  void showLasting(const std::string& text);
  // The timer's tick: a message that does not last goes.
  void timerTick();

  // The design pixels a message takes beyond one line, as they change.
  sigc::signal<void(int)>& signal_extra_height() { return extraHeightChanged_; }

  // The strip is the window's status bar; its message a notification, which
  // screen readers speak as it appears (show), while Orca passes over a
  // status bar's changes.
  InfoLineStrip strip;
  Gtk::Label text;
  InfoLineTimer timer;

 private:
  void makeRoom();

  ui::AnchoredLayout* layout_ = nullptr;
  sigc::signal<void(int)> extraHeightChanged_;
  int extraHeight_ = 0;  // in design pixels
  bool lasts_ = false;   // the timer leaves the message in place
  int width_ = 0;
};
