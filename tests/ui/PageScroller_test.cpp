// A tab page in a window too low for it: its preview (anchored to all four
// edges) gives up its height first, down to its smallest; only then does the
// page scroll, and the keyboard focus scrolls a control into view.
#include "ui/layout/PageScroller.h"

#include <gtest/gtest.h>

#include "testing/MainLoop.h"
#include "ui/layout/AnchoredLayout.h"
#include "ui/layout/TextScale.h"

using testing_env::pumpFor;
using testing_env::waitUntil;
using ui::B;
using ui::L;
using ui::R;
using ui::T;

namespace {

// A window with one tab: a field kept at the top, a preview that stretches,
// and a field kept at the bottom; 400 × 600 as designed.
struct TallPage {
  TallPage() {
    page.setWindowLayout(&windowLayout);
    windowLayout.place(tabs, {0, 0, 400, 600}, L | T | R | B);
    page.place(top, {10, 40, 380, 30}, L | T);
    page.place(preview, {10, 80, 380, 400}, L | T | R | B);
    page.place(bottom, {10, 540, 380, 30}, L | B);
    scroller.hold(page);
    tabs.append_page(scroller, "Page");
    window.add(windowLayout);
    window.set_default_size(400, 600);
    window.show_all();
  }
  ~TallPage() { window.hide(); }

  void resizeTo(int height) {
    window.resize(400, height);
    waitUntil([&] { return window.get_height() == height; });
    pumpFor(100);
  }
  bool scrolls() {
    auto adjustment = scroller.get_vadjustment();
    return adjustment->get_upper() > adjustment->get_page_size() + 0.5;
  }
  // Where a control shows, in the scroller's visible area.
  int shownTop(Gtk::Widget& control) {
    int x = 0, y = 0;
    control.translate_coordinates(scroller, 0, 0, x, y);
    return y;
  }

  Gtk::Window window;
  ui::AnchoredLayout windowLayout{{400, 600}};
  Gtk::Notebook tabs;
  ui::PageScroller scroller;
  ui::AnchoredLayout page{{400, 600}};
  Gtk::Entry top, bottom;
  Gtk::TextView preview;
};

TEST(PageScroller, ThePreviewShrinksFirstThenThePageScrollsAndTheFocusFollows) {
  ASSERT_DOUBLE_EQ(ui::textScale(), 1.0);
  TallPage tall;
  ASSERT_TRUE(waitUntil([&] { return tall.window.get_mapped(); }));
  pumpFor(100);
  const int designPreview = tall.preview.get_allocated_height();
  EXPECT_EQ(designPreview, 400);
  EXPECT_FALSE(tall.scrolls());

  // 250 pixels lower: the preview gives them up, nothing scrolls.
  tall.resizeTo(350);
  EXPECT_EQ(tall.preview.get_allocated_height(), designPreview - 250);
  EXPECT_FALSE(tall.scrolls());
  EXPECT_LE(tall.shownTop(tall.bottom) + tall.bottom.get_allocated_height(),
            tall.scroller.get_allocated_height());

  // Lower still: the preview keeps its smallest height and the page scrolls.
  tall.resizeTo(200);
  EXPECT_EQ(tall.preview.get_allocated_height(), ui::AnchoredLayout::kSmallestStretchedHeight);
  EXPECT_TRUE(tall.scrolls());
  EXPECT_GT(tall.shownTop(tall.bottom), tall.scroller.get_allocated_height())
      << "the bottom field lies below what shows";
  EXPECT_LT(tall.shownTop(tall.top), tall.shownTop(tall.preview));
  EXPECT_LT(tall.shownTop(tall.preview) + tall.preview.get_allocated_height(),
            tall.shownTop(tall.bottom));

  // Tab to the bottom field brings it into view.
  tall.bottom.grab_focus();
  pumpFor(100);
  EXPECT_GE(tall.shownTop(tall.bottom), 0);
  EXPECT_LE(tall.shownTop(tall.bottom) + tall.bottom.get_allocated_height(),
            tall.scroller.get_allocated_height());

  // Back to the designed height: nothing scrolls, the preview is whole again.
  tall.resizeTo(600);
  EXPECT_FALSE(tall.scrolls());
  EXPECT_EQ(tall.preview.get_allocated_height(), designPreview);
}

}  // namespace
