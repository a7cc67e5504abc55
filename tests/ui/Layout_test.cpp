// Every window, in German and English, at the default text size and with
// Large Text: no control leaves its window or tab page, no label lies on
// another label or on a picture, and no text is cut without its tooltip;
// Tab walks the company details in the order they are shown.
// On small screens (a laptop's 1366 × 768 with Large Text, 1280 × 720) every
// window and every control is on screen too; those cases run on a display of
// that size (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "i18n/ScopedDesktopLanguage.h"
#include "i18n/Language.h"
#include "imprint/Labels.h"
#include "testing/MainLoop.h"
#include "testing/ProgramState.h"
#include "testing/ScopedTextScale.h"
#include "testing/WidgetRects.h"
#include "ui/controls/cvHighlight.h"
#include "ui/layout/AnchoredGeometry.h"
#include "ui/layout/TextScale.h"
#include "ui/windows/UpdateWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/PreferencesWindow.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/DescriptionWindow.h"
#include "update/LocalHttp.h"
#include "update/UpdateSettings.h"

namespace {

using testing_env::inside;
using testing_env::pumpFor;
using testing_env::rectIn;
using testing_env::ScopedTextScale;
using testing_env::waitUntil;

bool intersect(const ui::Rect& a, const ui::Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

std::string describe(Gtk::Widget& widget, const ui::Rect& r) {
  std::string text = G_OBJECT_TYPE_NAME(widget.gobj());
  if (auto* label = dynamic_cast<Gtk::Label*>(&widget)) text += " \"" + label->get_text() + "\"";
  return text + " at " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
         std::to_string(r.width) + "x" + std::to_string(r.height);
}

// The shown controls of a window (or of one tab page), deepest last.
void collectShown(Gtk::Widget& widget, std::vector<Gtk::Widget*>& out) {
  if (!widget.get_is_drawable()) return;
  out.push_back(&widget);
  if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
    for (Gtk::Widget* child : container->get_children()) collectShown(*child, out);
}

// A label's text is whole when its layout fits its allocation, or when it is
// shortened with an ellipsis and the label or a control around it has the
// whole text as tooltip.
bool textIsWhole(Gtk::Label& label) {
  int width = 0, height = 0;
  label.get_layout()->get_pixel_size(width, height);
  if (pango_layout_is_ellipsized(label.get_layout()->gobj())) {
    for (Gtk::Widget* w = &label; w; w = w->get_parent())
      if (w->get_tooltip_text() == label.get_text()) return true;
    return false;
  }
  return width <= label.get_allocated_width() && height <= label.get_allocated_height();
}

// Drawing areas a label may lie on whole (a backdrop, the info line's strip)
// but never in part; the selection frames lie over their samples by design.
bool isPicture(Gtk::Widget& widget) {
  return dynamic_cast<Gtk::DrawingArea*>(&widget) && !dynamic_cast<cvHighlight*>(&widget);
}

// The viewport of the scrolling page a widget lies in, if any: a control
// there need only lie within the page's content, which scrolls into view,
// and shows only what the viewport lets through.
Gtk::Viewport* viewportOf(Gtk::Widget& widget, Gtk::Widget& root) {
  for (Gtk::Widget* w = widget.get_parent(); w && w != &root; w = w->get_parent())
    if (auto* viewport = dynamic_cast<Gtk::Viewport*>(w)) return viewport;
  return nullptr;
}

// What shows of r through the viewport; empty when nothing does.
ui::Rect clippedTo(const ui::Rect& r, const ui::Rect& view) {
  const int x = std::max(r.x, view.x), y = std::max(r.y, view.y);
  const int right = std::min(r.right(), view.right()), bottom = std::min(r.bottom(), view.bottom());
  if (right <= x || bottom <= y) return {};
  return {x, y, right - x, bottom - y};
}

void expectLaidOut(Gtk::Window& window, Gtk::Widget& root, const std::string& where) {
  SCOPED_TRACE(where);
  const ui::Rect windowRect{0, 0, window.get_allocated_width(), window.get_allocated_height()};
  const ui::Rect rootRect = rectIn(root, window);
  std::vector<Gtk::Widget*> shown;
  collectShown(root, shown);
  std::vector<std::pair<Gtk::Label*, ui::Rect>> labels;
  std::vector<std::pair<Gtk::Widget*, ui::Rect>> pictures;
  for (Gtk::Widget* widget : shown) {
    ui::Rect r = rectIn(*widget, window);
    if (Gtk::Viewport* viewport = viewportOf(*widget, root)) {
      EXPECT_TRUE(inside(r, rectIn(*viewport->get_child(), window)))
          << describe(*widget, r) << " leaves its scrolling page";
    } else {
      EXPECT_TRUE(inside(r, windowRect)) << describe(*widget, r) << " leaves the window";
      EXPECT_TRUE(inside(r, rootRect)) << describe(*widget, r) << " leaves its page";
    }
    auto* label = dynamic_cast<Gtk::Label*>(widget);
    if (label) EXPECT_TRUE(textIsWhole(*label)) << describe(*label, r) << " is cut";
    // A button says in full what it does, whatever the tooltip.
    if (label && label->get_ancestor(GTK_TYPE_BUTTON))
      EXPECT_FALSE(pango_layout_is_ellipsized(label->get_layout()->gobj()))
          << describe(*label, r) << " is shortened on its button";
    // Overlaps count where they show: a scrolling page shows through its viewport.
    if (Gtk::Viewport* viewport = viewportOf(*widget, root)) {
      r = clippedTo(r, rectIn(*viewport, window));
      if (r.width == 0) continue;  // scrolled out of view
    }
    if (label) {
      labels.emplace_back(label, r);
    } else if (isPicture(*widget)) {
      pictures.emplace_back(widget, r);
    }
  }
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const auto& [label, r] = labels[i];
    for (std::size_t j = i + 1; j < labels.size(); ++j)
      EXPECT_FALSE(intersect(r, labels[j].second))
          << describe(*label, r) << " overlaps " << describe(*labels[j].first, labels[j].second);
    for (const auto& [picture, p] : pictures)
      EXPECT_TRUE(!intersect(r, p) || inside(r, p))
          << describe(*label, r) << " runs onto " << describe(*picture, p);
  }
}

// Tab from the first company detail walks every detail once, row by row
// from the top, left to right within a row, and then leaves the page.
void expectTabWalksTheCompanyDetailsInOrder(MainWindow& w) {
  auto detailOf = [&w](Gtk::Widget* focus) -> std::optional<imprint::CompanyDetail> {
    for (std::size_t i = 0; focus && i < imprint::kCompanyDetailCount; ++i) {
      Gtk::Widget& control = w.companyTab.detailControl(imprint::CompanyDetail(i));
      if (focus == &control || focus->is_ancestor(control)) return imprint::CompanyDetail(i);
    }
    return std::nullopt;
  };
  w.companyTab.cbLegalForm.get_entry()->grab_focus();
  std::vector<imprint::CompanyDetail> walked;
  for (int step = 0; step < 40; ++step) {
    const auto detail = detailOf(w.get_focus());
    if (!detail) break;
    if (walked.empty() || walked.back() != *detail) walked.push_back(*detail);
    w.child_focus(Gtk::DIR_TAB_FORWARD);
  }
  // The dispute board takes the focus only while a board is chosen.
  EXPECT_EQ(walked.size(), imprint::kCompanyDetailCount - 1);
  for (std::size_t i = 1; i < walked.size(); ++i) {
    const ui::Rect before = w.rectOf(w.companyTab.detailControl(walked[i - 1]));
    const ui::Rect now = w.rectOf(w.companyTab.detailControl(walked[i]));
    EXPECT_TRUE(now.y > before.y || (now.y == before.y && now.x > before.x))
        << imprint::detailLabel(walked[i - 1]) << " then " << imprint::detailLabel(walked[i]);
  }
}

void showAndSettle(Gtk::Window& window) {
  ASSERT_TRUE(waitUntil([&] { return window.get_mapped(); }));
  pumpFor(150);
}

void checkMainWindow(const std::string& where) {
  MainWindow& w = MainWindow::instance(testing_env::programState());
  w.show();
  showAndSettle(w);
  // Every tab page, each once shown so that its controls are laid out.
  for (int page = 0; page < w.tabs.get_n_pages(); ++page) {
    w.tabs.set_current_page(page);
    pumpFor(100);
    if (page == 1) ASSERT_TRUE(waitUntil([&] { return w.pagePreview.hasEngine(); }));
    pumpFor(200);
    expectLaidOut(w, *w.tabs.get_nth_page(page), where + ", tab " + std::to_string(page));
    if (page == 2) expectTabWalksTheCompanyDetailsInOrder(w);
  }
  expectLaidOut(w, w, where);

  // Wider and back: the wrapped HTML box returns to its design width.
  w.tabs.set_current_page(1);
  const int designWidth = w.get_width();
  const int htmlWidth = w.taHTMLScroll.get_allocated_width();
  EXPECT_EQ(htmlWidth, ui::scaleLength(557, ui::textScale()));
  w.resize(designWidth + 320, w.get_height());
  ASSERT_TRUE(waitUntil([&] { return w.get_width() == designWidth + 320; }));
  pumpFor(100);
  EXPECT_EQ(w.taHTMLScroll.get_allocated_width(), htmlWidth + 320);
  w.resize(designWidth, w.get_height());
  ASSERT_TRUE(waitUntil([&] { return w.get_width() == designWidth; }));
  pumpFor(100);
  EXPECT_EQ(w.taHTMLScroll.get_allocated_width(), htmlWidth);
  w.hide();
}

// The update window once its own check has ended; `paths` ask the manifest
// server once more each (a newer release, then perhaps a failure after it),
// none keeps the refused connection.
void checkUpdateWindow(const std::string& where, const std::vector<std::string>& paths) {
  update_test::ManifestServer server{
      {{"/new",
        {200,
         "<?xml version=\"1.0\"?><plist><productData pVersion=\"9.0.0\" "
         "pReleaseDateString=\"2026-11-30\" pReleaseNotesEN=\"\u2022 Faster\" "
         "pReleaseNotesDE=\"\u2022 Schneller\"/></plist>"}},
       // Named no version: the longest of the error texts.
       {"/no-version", {200, "<?xml version=\"1.0\"?><plist><productData/></plist>"}}}};
  testing_env::programState().update.windowShown = false;
  UpdateWindow& w = UpdateWindow::instance(testing_env::programState().update);
  showAndSettle(w);
  ASSERT_TRUE(waitUntil([&] { return !w.Progress.get_visible(); }, 10000));
  for (const std::string& path : paths) {
    testing_env::programState().update.manifestAddress = server.url(path);
    w.CheckButton.clicked();
    ASSERT_TRUE(waitUntil([&] { return !w.Progress.get_visible(); }, 10000));
  }
  ASSERT_EQ(w.DownloadBevelButton.get_visible(), !paths.empty() && paths.back() == "/new");
  pumpFor(100);
  expectLaidOut(w, w, where);
  // The result, however many lines it wraps to, stays above the separator.
  const ui::Rect result = rectIn(w.InfoText, w), separator = rectIn(w.Separator1, w);
  EXPECT_LE(result.bottom(), separator.y)
      << where << ": " << describe(w.InfoText, result) << " runs onto the separator";
  // The window's own captions are never shortened.
  for (Gtk::Label* caption :
       {&w.StaticText2, &w.AktuelleVersionText, &w.StaticText4, &w.LabelReleased, &w.LabelAppname})
    EXPECT_FALSE(pango_layout_is_ellipsized(caption->get_layout()->gobj()))
        << where << ": \"" << caption->get_text() << "\" is shortened";
  w.close();
}

template <typename Window, typename... Args>
void checkWindow(const std::string& where, Args&... args) {
  Window& w = Window::instance(args...);
  showAndSettle(w);
  expectLaidOut(w, w, where);
  w.close();
}

struct Case {
  const char* language;
  double scale;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.language << " at " << c.scale; }

class LayoutTest : public ::testing::TestWithParam<Case> {
 protected:
  void TearDown() override { testing_env::resetProgramState(); }
};

TEST_P(LayoutTest, EveryWindowKeepsItsControlsInsideAndItsTextsWhole) {
  const Case c = GetParam();
  ScopedDesktopLanguage language(c.language, "");
  ScopedTextScale scale(c.scale);
  pumpFor(50);
  ASSERT_DOUBLE_EQ(ui::textScale(), c.scale);

  const std::pair<const char*, std::function<void(const std::string&)>> windows[] = {
      {"main window", checkMainWindow},
      {"preferences",
       [](const std::string& where) {
         checkWindow<PreferencesWindow>(where, testing_env::programState());
       }},
      {"about",
       [](const std::string& where) {
         checkWindow<AboutWindow>(where, testing_env::programState());
       }},
      {"app information", [](const std::string& where) { checkWindow<DescriptionWindow>(where); }},
      {"update window, error", [](const std::string& w) { checkUpdateWindow(w, {}); }},
      {"update window, newer release",
       [](const std::string& w) { checkUpdateWindow(w, {"/new"}); }},
      {"update window, failure after a release",
       [](const std::string& w) { checkUpdateWindow(w, {"/new", "/no-version"}); }},
      {"update window, missing manifest after a release",
       [](const std::string& w) { checkUpdateWindow(w, {"/new", "/missing"}); }},
  };
  for (const auto& [name, check] : windows) {
    check(std::string(name) + ", " + c.language + ", scale " + std::to_string(c.scale));
    pumpFor(30);
  }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndTextScales, LayoutTest,
                         ::testing::Values(Case{"de", 1.0}, Case{"en", 1.0}, Case{"de", 1.25},
                                           Case{"en", 1.25}),
                         [](const auto& info) {
                           return std::string(info.param.language) +
                                  (info.param.scale == 1.0 ? "_default" : "_large");
                         });

}  // namespace

namespace {

struct ScreenCase {
  const char* language;
  double scale;
  ui::Size screen;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
  *out << c.language << " at " << c.scale << " on " << c.screen.width << "x" << c.screen.height;
}

ui::Rect workArea() {
  auto display = Gdk::Display::get_default();
  auto monitor = display->get_primary_monitor();
  if (!monitor) monitor = display->get_monitor(0);
  Gdk::Rectangle area;
  monitor->get_workarea(area);
  return {area.get_x(), area.get_y(), area.get_width(), area.get_height()};
}

// The window with the window manager's frame, in screen coordinates.
ui::Rect frameOf(Gtk::Window& window) {
  Gdk::Rectangle frame;
  window.get_window()->get_frame_extents(frame);
  return {frame.get_x(), frame.get_y(), frame.get_width(), frame.get_height()};
}

// The window manager frames a window as it maps it; the program then fits
// the frame into the work area. The smallest size fits there too.
void expectOnScreen(Gtk::Window& window, const std::string& where) {
  SCOPED_TRACE(where);
  const ui::Rect area = workArea();
  waitUntil([&] { return inside(frameOf(window), area); }, 3000);
  pumpFor(100);
  const ui::Rect frame = frameOf(window);
  const int frameHeight = frame.height - window.get_height();
  ASSERT_GT(frameHeight, 0) << "no window manager framed it";
  EXPECT_TRUE(inside(frame, area)) << "its frame stands at " << frame.x << "," << frame.y << " "
                                   << frame.width << "x" << frame.height;
  Gtk::Requisition smallest, natural;
  window.get_preferred_size(smallest, natural);
  EXPECT_LE(smallest.height + frameHeight, area.height) << "its smallest height is too tall";
  EXPECT_LE(smallest.width + frame.width - window.get_width(), area.width)
      << "its smallest width is too wide";
}

// The previews give up height before anything else, but keep a few lines.
void expectPreviewsKeepTheirSmallestHeight(std::initializer_list<Gtk::Widget*> previews) {
  for (Gtk::Widget* preview : previews)
    EXPECT_GE(preview->get_allocated_height(),
              ui::scaleLength(ui::AnchoredLayout::kSmallestStretchedHeight, ui::textScale()))
        << G_OBJECT_TYPE_NAME(preview->gobj());
}

// What the preview shows in place of a page it cannot show fits in the
// preview's box however low the screen makes it: its heading and text whole,
// its button's caption in full, and nothing of it under the line below the
// box. Each message the preview has, shown as the viewer shows it: in place
// of the page's view.
void expectPreviewNoticeFits(MainWindow& w, const std::string& where) {
  struct Message {
    std::string title, text, button;
  };
  const Message messages[] = {
      {Language::langPreviewOfflineTitle(), Language::langPreviewOfflineText(),
       Language::langPreviewTryAgain()},
      {Language::langPreviewNotSecureTitle(), Language::langPreviewDownloadText(),
       Language::langPreviewTryAgain()},
      {Language::langPreviewNotSecureTitle(), Language::langPreviewRedirectRefused(),
       Language::langPreviewTryAgain()},
      {Language::langPreviewNotSecureTitle(),
       Language::connectionNotSecure("haftungsausschluss-dienst.example"),
       Language::langPreviewTryAgain()},
      {Language::langPreviewStoppedTitle(), Language::langPreviewStoppedText(),
       Language::langPreviewReload()},
  };
  ui::PreviewNotice& notice = w.pagePreview.notice();
  std::vector<Gtk::Widget*> pageView;
  for (Gtk::Widget* child : w.pagePreview.get_children())
    if (child != &notice && child->get_visible()) pageView.push_back(child);
  for (Gtk::Widget* view : pageView) view->hide();
  auto& title = const_cast<Gtk::Label&>(notice.title());
  auto& text = const_cast<Gtk::Label&>(notice.text());
  for (const Message& message : messages) {
    SCOPED_TRACE(where + ": " + message.text);
    notice.showMessage(message.title, message.text, message.button);
    ASSERT_TRUE(waitUntil([&] { return notice.get_mapped() && notice.get_allocated_height() > 1; }));
    pumpFor(100);
    auto* caption = dynamic_cast<Gtk::Label*>(notice.button().get_child());
    ASSERT_NE(caption, nullptr);
    const ui::Rect box = rectIn(w.pagePreview, w);
    const ui::Rect below = rectIn(w.Label1, w);
    for (Gtk::Widget* part : std::initializer_list<Gtk::Widget*>{&title, &text, &notice.button()}) {
      const ui::Rect r = rectIn(*part, w);
      EXPECT_TRUE(inside(r, box)) << describe(*part, r) << " leaves the preview's "
                                  << describe(w.pagePreview, box);
      EXPECT_FALSE(intersect(r, below))
          << describe(*part, r) << " lies under " << describe(w.Label1, below);
    }
    for (Gtk::Label* label : {&title, &text, caption}) {
      EXPECT_FALSE(pango_layout_is_ellipsized(label->get_layout()->gobj()))
          << describe(*label, rectIn(*label, w)) << " is shortened";
      EXPECT_TRUE(textIsWhole(*label)) << describe(*label, rectIn(*label, w)) << " is cut";
    }
  }
  notice.hide();
  for (Gtk::Widget* view : pageView) view->show();
}

// Types on the real keyboard (XTEST), into whatever has the focus.
void typeOnKeyboard(const std::string& text) {
  const std::string command = "xdotool type --delay 20 '" + text + "'";
  ASSERT_TRUE(g_spawn_command_line_sync(command.c_str(), nullptr, nullptr, nullptr, nullptr));
}

class ScreenFitTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void TearDown() override { testing_env::resetProgramState(); }
};

TEST_P(ScreenFitTest, EveryWindowAndEveryControlIsOnTheScreen) {
  const ScreenCase c = GetParam();
  const ui::Rect area = workArea();
  ASSERT_EQ(area.width, c.screen.width) << "runs on a screen of the case's size";
  ASSERT_EQ(area.height, c.screen.height) << "runs on a screen of the case's size";
  ScopedDesktopLanguage language(c.language, "");
  ScopedTextScale scale(c.scale);
  pumpFor(50);
  const std::string where = std::string(c.language) + " at " + std::to_string(c.scale);

  MainWindow& w = MainWindow::instance(testing_env::programState());
  w.show();
  // The window manager gives the new window the focus; what the user types
  // at once lands in the first field.
  ASSERT_TRUE(waitUntil([&] { return w.is_active(); }));
  typeOnKeyboard("Muster GmbH");
  EXPECT_TRUE(waitUntil([&] { return w.tfCompany.get_text() == "Muster GmbH"; }))
      << "typed into the company field: \"" << w.tfCompany.get_text() << "\"";
  showAndSettle(w);
  for (int page = 0; page < w.tabs.get_n_pages(); ++page) {
    w.tabs.set_current_page(page);
    // The web engine arrives a moment after the tab first shows (later on a
    // busy machine); the time to lay out its view counts from then.
    if (page == 1) ASSERT_TRUE(waitUntil([&] { return w.pagePreview.hasEngine(); }));
    pumpFor(300);
    expectOnScreen(w, where + ", main window, tab " + std::to_string(page));
    expectLaidOut(w, *w.tabs.get_nth_page(page), where + ", tab " + std::to_string(page));
    if (page == 1) expectPreviewNoticeFits(w, where + ", the preview's notice");
    if (page == 2) expectTabWalksTheCompanyDetailsInOrder(w);
  }
  expectLaidOut(w, w, where + ", main window");
  expectPreviewsKeepTheirSmallestHeight({&w.taPreviewScroll, &w.pagePreview});
  // The imprint preview shows the user's data: eight lines at least.
  int width = 0, eightLines = 0;
  w.taPreview.create_pango_layout("A\nA\nA\nA\nA\nA\nA\nA")->get_pixel_size(width, eightLines);
  EXPECT_GE(w.taPreview.get_allocated_height(), eightLines) << "the imprint preview's lines";
  w.hide();

  const std::pair<const char*, std::function<Gtk::Window&()>> windows[] = {
      {"preferences", []() -> Gtk::Window& { return PreferencesWindow::instance(testing_env::programState()); }},
      {"about", []() -> Gtk::Window& { return AboutWindow::instance(testing_env::programState()); }},
      {"app information", []() -> Gtk::Window& { return DescriptionWindow::instance(); }},
      {"update window",
       []() -> Gtk::Window& {
         testing_env::programState().update.windowShown = false;
         return UpdateWindow::instance(testing_env::programState().update);
       }},
  };
  for (const auto& [name, open] : windows) {
    Gtk::Window& window = open();
    showAndSettle(window);
    expectOnScreen(window, where + ", " + name);
    expectLaidOut(window, window, where + ", " + name);
    window.close();
    pumpFor(30);
  }
}

// Run by tests/CMakeLists.txt on displays of these sizes only, under openbox.
INSTANTIATE_TEST_SUITE_P(
    ScreenSizes, ScreenFitTest,
    ::testing::Values(ScreenCase{"de", 1.25, {1280, 720}}, ScreenCase{"en", 1.25, {1280, 720}},
                      ScreenCase{"de", 1.0, {1280, 720}}, ScreenCase{"en", 1.0, {1280, 720}},
                      ScreenCase{"de", 1.25, {1366, 768}}, ScreenCase{"en", 1.25, {1366, 768}},
                      ScreenCase{"de", 1.0, {1366, 768}}, ScreenCase{"en", 1.0, {1366, 768}}),
    [](const auto& info) {
      return std::string(info.param.language) +
             (info.param.scale == 1.0 ? "_default_" : "_large_") +
             std::to_string(info.param.screen.width) + "x" +
             std::to_string(info.param.screen.height);
    });

}  // namespace
