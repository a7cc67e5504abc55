// The info line on its own, in a window's layout of the main window's size:
// its messages, its timer, the notification a screen reader speaks and the
// room a long message asks of the window.
#include "ui/tabs/InfoLine.h"

#include <atk/atk.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/MainLoop.h"
#include "testing/ShownNotifications.h"

using testing_env::pumpFor;
using testing_env::waitUntil;

namespace {

// Builds a window holding only the info line, placed in an anchored layout of the main window's
// design size, and shows it. Every extra height the line signals is recorded, so tests can wait
// for a new value and read the latest one from the back.
struct InfoLineWindow {
  InfoLineWindow() {
    line.place(layout);
    line.signal_extra_height().connect([this](int extra) { extraHeights.push_back(extra); });
    window.add(layout);
    window.set_default_size(680, 876);
    window.show_all();
    // The short pump after mapping lets allocation and layout settle before any test reads sizes
    // or rectangles.
    waitUntil([this] { return window.get_mapped(); });
    pumpFor(50);
  }
  ~InfoLineWindow() { window.hide(); }

  Gtk::Window window;
  ui::AnchoredLayout layout{{680, 876}};
  InfoLine line;
  std::vector<int> extraHeights;
};

TEST(InfoLine, AMessageGoesAtTheTimersTickALastingOneStaysUntilTheNext) {
  InfoLineWindow w;
  EXPECT_EQ(w.line.text.get_text(), "");
  EXPECT_FALSE(w.line.timer.running()) << "off until the first message";
  EXPECT_EQ(atk_object_get_role(w.line.strip.get_accessible()->gobj()), ATK_ROLE_STATUSBAR);
  EXPECT_EQ(atk_object_get_role(w.line.text.get_accessible()->gobj()), ATK_ROLE_NOTIFICATION);

  // Recording starts here, so the expected list at the end begins with the first message; the
  // empty text left by a tick must never appear in it.
  testing_env::ShownNotifications heard(w.line.text);
  w.line.showForAWhile("HTML copied");
  EXPECT_EQ(w.line.text.get_text(), "HTML copied");
  EXPECT_TRUE(w.line.timer.running());
  w.line.timerTick();
  EXPECT_EQ(w.line.text.get_text(), "");

  // A lasting message outlives two ticks; the ordinary message shown after it replaces it and is
  // cleared again by the next tick.
  w.line.showLasting("The address could not be opened: https://x.example/");
  w.line.timerTick();
  w.line.timerTick();
  EXPECT_EQ(w.line.text.get_text(), "The address could not be opened: https://x.example/");
  w.line.showForAWhile("next");
  w.line.timerTick();
  EXPECT_EQ(w.line.text.get_text(), "") << "the next message does not last";
  pumpFor(50);
  const std::vector<std::string> expected = {
      "HTML copied", "The address could not be opened: https://x.example/", "next"};
  EXPECT_EQ(heard.said(), expected) << "each message is spoken as it appears, an empty one never";
}

TEST(InfoLine, ALongMessageGrowsTheStripUpwardsAndAShortOneGivesTheRoomBack) {
  InfoLineWindow w;
  std::string longMessage = "Still missing:";
  // Forty words are appended ("Still missing: field0 … field39"), so the text wraps past the
  // line's design height.
  for (int word = 0; word < 40; ++word) longMessage += " field" + std::to_string(word);
  w.line.show(longMessage);
  ASSERT_TRUE(waitUntil([&] { return !w.extraHeights.empty(); }));
  pumpFor(50);
  const int extra = w.extraHeights.back();
  EXPECT_GT(extra, 0);
  // With an extra height E, each expected rectangle keeps its x and width, moves y up by E and
  // grows its height by E. For example, y 800 and height 20 with E 30 become y 770 and height 50,
  // so the bottom edge stays put.
  const ui::Rect strip = InfoLine::kStrip, text = InfoLine::kText;
  EXPECT_EQ(w.layout.designRect(w.line.text),
            (ui::Rect{text.x, text.y - extra, text.width, text.height + extra}));
  EXPECT_EQ(w.layout.designRect(w.line.strip),
            (ui::Rect{strip.x, strip.y - extra, strip.width, strip.height + extra}));
  int width = 0, height = 0;
  w.line.text.get_layout()->get_pixel_size(width, height);
  EXPECT_LE(height, w.line.text.get_allocated_height()) << "the long message is cut";

  w.line.show("HTML copied");
  ASSERT_TRUE(waitUntil([&] { return w.extraHeights.back() == 0; }));
  EXPECT_EQ(w.layout.designRect(w.line.text), text);
  EXPECT_EQ(w.layout.designRect(w.line.strip), strip);
}

}  // namespace
