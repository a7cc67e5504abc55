#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <utility>

#include "app/DesktopScreens.h"
#include "i18n/Language.h"
#include "i18n/MakerAddresses.h"
#include "platform/AppName.h"
#include "support/BuildStrings.h"
#include "testing/RecordingOpener.h"
#include "testing/TestEnvironment.h"
#include "testing/WindowFixture.h"
#include "update/UpdateSettings.h"
#include "ui/windows/UpdateWindow.h"
#include "ui/windows/PreferencesWindow.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/DescriptionWindow.h"

// After gtkmm: Xlib's macros clash with its names.
#include <gdk/gdkx.h>

using testing_env::MainWindowTest;
using testing_env::pumpFor;
using testing_env::waitUntil;

namespace {

// Runs xdotool against the test display: real pointer and key events.
void xdotool(const std::string& arguments) {
  // The child inherits DISPLAY, so xdotool acts on the test's own display.
  const std::string command = "xdotool " + arguments;
  int status = -1;
  // An ASSERT here only leaves this helper; the test itself goes on. The pump that follows lets
  // GTK handle the events xdotool caused.
  ASSERT_TRUE(g_spawn_command_line_sync(command.c_str(), nullptr, nullptr, &status, nullptr));
  ASSERT_EQ(status, 0) << command;
  pumpFor(80);
}

std::string xid(Gtk::Window& window) {
  // The window must be realised; xdotool's windowfocus takes this X id.
  return std::to_string(gdk_x11_window_get_xid(window.get_window()->gobj()));
}

// The screen point at the given offset inside the widget (its centre by default).
std::string screenPoint(Gtk::Widget& widget, int dx = -1, int dy = -1) {
  // Negative offsets pick the centre. Example: a 64-pixel widget at (524, 180) in a window whose
  // origin is (40, 30) gives "596 242".
  auto* top = widget.get_toplevel();
  int x = 0, y = 0, originX = 0, originY = 0;
  widget.translate_coordinates(*top, dx < 0 ? widget.get_allocated_width() / 2 : dx,
                               dy < 0 ? widget.get_allocated_height() / 2 : dy, x, y);
  top->get_window()->get_origin(originX, originY);
  return std::to_string(originX + x) + " " + std::to_string(originY + y);
}

// Without --sync: xdotool would wait in vain where the pointer stands already.
void pointAt(Gtk::Widget& widget) { xdotool("mousemove " + screenPoint(widget)); }
void clickOn(Gtk::Widget& widget) { xdotool("mousemove " + screenPoint(widget) + " click 1"); }
// Near the bottom right of the 1280×1024 screen, so the pointer rests over no tested widget.
void pointAway() { xdotool("mousemove 1270 1010"); }

// What the X server shows of the widget and a margin around it, read by a
// QR code reader.
std::string decodeShownCode(Gtk::Widget& widget) {
  // The pump lets the widget finish drawing before the capture.
  pumpFor(150);
  auto* top = widget.get_toplevel();
  int x = 0, y = 0;
  widget.translate_coordinates(*top, 0, 0, x, y);
  // Six pixels on each side: a 64-pixel code becomes a 76×76 shot, which is 304×304 after scaling.
  constexpr int kMargin = 6;
  auto shown = Gdk::Pixbuf::create(top->get_window(), x - kMargin, y - kMargin,
                                   widget.get_allocated_width() + 2 * kMargin,
                                   widget.get_allocated_height() + 2 * kMargin);
  // A string that no expected text matches, so the test fails with a readable value.
  if (!shown) return "(nothing captured)";
  const std::string file = testing_env::homeDir() + "/shown-code.png";
  // Enlarged pixel for pixel: the reader wants more than two pixels a module.
  shown->scale_simple(shown->get_width() * 4, shown->get_height() * 4, Gdk::INTERP_NEAREST)
      ->save(file, "png");
  std::string out;
  gchar* output = nullptr;
  const std::string command = "zbarimg --nodbus -q --raw " + file;
  // output is set only when the spawn succeeded; the trailing newlines are stripped so the text
  // compares equal.
  if (g_spawn_command_line_sync(command.c_str(), &output, nullptr, nullptr, nullptr) && output) {
    out = output;
    g_free(output);
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

class AboutTest : public MainWindowTest {
 protected:
  // Moving the pointer off first keeps hover effects from outliving this test.
  void TearDown() override {
    pointAway();
    MainWindowTest::TearDown();
  }

  AboutWindow& openAbout() {
    AboutWindow& about = AboutWindow::instance(testing_env::programState());
    waitUntil([&] { return about.get_mapped(); });
    pumpFor(100);
    return about;
  }

  // The version line lives in the label inside VersionsText.
  std::string version(AboutWindow& about) { return about.VersionsText.label().get_text(); }
};

TEST_F(AboutTest, CtrlIOpensTheAboutWindowOnceAndLaterBringsTheSameOneForward) {
  // Both strings are cleared so the check further down shows that opening the window computes and
  // stores them anew.
  testing_env::programState().programStrings.BuildString.clear();
  testing_env::programState().programStrings.PlatformString.clear();
  xdotool("windowfocus --sync " + xid(*window) + " key ctrl+i");
  ASSERT_TRUE(waitUntil([] { return AboutWindow::existing() && AboutWindow::existing()->get_mapped(); }));
  AboutWindow* about = AboutWindow::existing();
  EXPECT_TRUE(ui::aboutWindowIsOpen());
  EXPECT_EQ(about->get_title(), Language::langAbout());
  EXPECT_EQ(about->ProgTitel.get_text(), platform::applicationName());
  EXPECT_EQ(version(*about), "Version: 1.3.2  64 Bit");
  const std::string platform = about->PlatformLabel.get_text();
  EXPECT_TRUE(platform.starts_with("Platform: Linux ")) << platform;
  EXPECT_EQ(about->PlatformLabel.get_text(), testing_env::programState().programStrings.PlatformString);
  EXPECT_EQ(about->get_transient_for(), window);
  EXPECT_FALSE(about->get_resizable());

  // Asked again, the open window comes forward as it stands: nothing is recomputed.
  about->VersionsText.label().set_text("as it stood");
  // The same shortcut again: the changed label proves the window was brought forward, not rebuilt.
  xdotool("windowfocus --sync " + xid(*window) + " key ctrl+i");
  EXPECT_EQ(AboutWindow::existing(), about);
  EXPECT_EQ(version(*about), "as it stood");

  about->close();
  EXPECT_TRUE(waitUntil([] { return AboutWindow::existing() == nullptr; }));
  EXPECT_FALSE(ui::aboutWindowIsOpen());
}

TEST_F(AboutTest, TheQrCodeLeadsToTheProductPageSmallAndGrownUnderThePointer) {
  AboutWindow& about = openAbout();
  // The small code's bottom right corner is (588, 244); the grown one, 352 + 236 and 8 + 236,
  // keeps that corner.
  EXPECT_EQ(about.rectOf(about.cvQR1), (ui::Rect{524, 180, 64, 64}));
  EXPECT_EQ(decodeShownCode(about.cvQR1), Language::langProductPage());

  pointAt(about.cvQR1);
  // The window grows the code after the hover arrives, so the test waits for the size.
  ASSERT_TRUE(waitUntil([&] { return about.cvQR1.get_allocated_width() == 236; }));
  // Grown towards the upper left; the bottom right corner stays at (588, 244).
  EXPECT_EQ(about.rectOf(about.cvQR1), (ui::Rect{352, 8, 236, 236}));
  ASSERT_TRUE(about.qrPicture());
  EXPECT_EQ(about.qrPicture()->get_width(), 236) << "encoded anew at the large size";
  EXPECT_EQ(decodeShownCode(about.cvQR1), Language::langProductPage());

  pointAway();
  ASSERT_TRUE(waitUntil([&] { return about.cvQR1.get_allocated_width() == 64; }));
  EXPECT_EQ(about.rectOf(about.cvQR1), (ui::Rect{524, 180, 64, 64}));
  EXPECT_EQ(about.qrPicture()->get_width(), 64);
}

TEST_F(AboutTest, VersionClicksLeaveTheShortFormThenShowTheLongOneAndAlternate) {
  AboutWindow& about = openAbout();
  const std::string shortForm = "Version: 1.3.2  64 Bit";
  ASSERT_EQ(version(about), shortForm);
  // The first click leaves the short form; only the second switches to the long one.
  clickOn(about.VersionsText);
  EXPECT_EQ(version(about), shortForm);
  clickOn(about.VersionsText);
  EXPECT_TRUE(version(about).starts_with("Version: 1.3.2    Builddate: ")) << version(about);
  // The long form is also stored in BuildString, which the mails use.
  EXPECT_EQ(version(about), testing_env::programState().programStrings.BuildString) << "the mails carry the long form now";
  clickOn(about.VersionsText);
  EXPECT_EQ(version(about), shortForm);
}

TEST_F(AboutTest, TheMailLabelStartsAProblemReportWithTheHardwareDetails) {
  // Real screens for the hardware details, reset after the click so later tests do not see them;
  // the expected 1280×1024, 24-bit screen is the test display's.
  support::setScreenSource(&app::desktopScreens);
  testing_env::RecordingOpener opener;
  AboutWindow& about = openAbout();
  clickOn(about.BrelioMail);
  support::setScreenSource({});
  ASSERT_EQ(opener.opened.size(), 1u);
  const std::string& address = opener.opened[0];
  EXPECT_TRUE(address.starts_with(std::string("mailto:") + maker::kSupportMail + "?subject="))
      << address;
  // Unescaped so the subject and the body can be searched as plain text.
  gchar* decoded = g_uri_unescape_string(address.c_str(), nullptr);
  ASSERT_NE(decoded, nullptr);
  const std::string mail = decoded;
  g_free(decoded);
  const std::string subject =
      "?subject=Error Report: " + platform::applicationName() + " Version: 1.3.2  64 Bit&body=";
  EXPECT_NE(mail.find(subject), std::string::npos) << mail;
  EXPECT_NE(mail.find("My Hardware details:\r\n\r\nScreen count: 1\r\n"), std::string::npos);
  EXPECT_NE(mail.find("Screen 1 resolution: 1280x1024 • 24 Bit\r\n"), std::string::npos);
  EXPECT_EQ(mail.find(maker::kContactMail), std::string::npos) << "not a plain mail";
}

TEST_F(AboutTest, TheHomepageLabelLightsUpUnderThePointerAndOpensTheSite) {
  testing_env::RecordingOpener opener;
  AboutWindow& about = openAbout();
  Gtk::Label& link = about.BrelioHomepage.label();
  // The colour is read with the label's current state flags, so the hover state shows in it.
  auto colour = [&] { return link.get_style_context()->get_color(link.get_state_flags()); };
  EXPECT_EQ(colour(), Gdk::RGBA("#FFFFFF"));
  EXPECT_EQ(link.get_text(), Language::langOrvikURL());

  pointAt(about.BrelioHomepage);
  EXPECT_TRUE(waitUntil([&] { return colour() == Gdk::RGBA("#4DB8EC"); }));
  // A cursor is set only while the pointer is over the link.
  EXPECT_TRUE(about.get_window()->get_cursor()) << "the pointing hand";
  pointAway();
  EXPECT_TRUE(waitUntil([&] { return colour() == Gdk::RGBA("#FFFFFF"); }));
  EXPECT_FALSE(about.get_window()->get_cursor());

  clickOn(about.BrelioHomepage);
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], maker::kSiteRoot);
}

TEST_F(AboutTest, TheDescriptionOpensTheAppInformationWhichAClickInItsTextCloses) {
  AboutWindow& about = openAbout();
  clickOn(about.LabelAppInfo);
  ASSERT_TRUE(waitUntil([] { return DescriptionWindow::existing() && DescriptionWindow::existing()->get_mapped(); }));
  DescriptionWindow* info = DescriptionWindow::existing();
  EXPECT_EQ(info->get_title(), "Program description");
  // The description button: a short name, the paragraph as its description.
  EXPECT_EQ(about.LabelAppInfo.get_accessible()->get_name(), "Program description");
  EXPECT_EQ(about.LabelAppInfo.get_accessible()->get_description(),
            Language::langAppInfoTextString());
  EXPECT_EQ(info->TextArea1.get_buffer()->get_text(), Language::langAppInfoTextString());
  EXPECT_FALSE(info->TextArea1.get_editable());
  pumpFor(100);

  // A click in the read-only text closes the description window while the about window stays open.
  clickOn(info->TextArea1);
  EXPECT_TRUE(waitUntil([] { return DescriptionWindow::existing() == nullptr; }));
  EXPECT_EQ(AboutWindow::existing(), &about) << "the about window stays";
}

TEST_F(AboutTest, TheFootBandIsPaintedInTheLightColours) {
  AboutWindow& about = openAbout();
  pumpFor(100);
  // A spot of the band that no label covers, and the rule on its upper edge.
  auto pixel = [&](int x, int y) {
    auto shot = Gdk::Pixbuf::create(about.get_window(), x, y, 1, 1);
    const guint8* p = shot->get_pixels();
    return (p[0] << 16) | (p[1] << 8) | p[2];
  };
  // y 295 lies inside the band, which runs from 250 to 300; y 250 is its top edge, where the rule
  // is drawn.
  EXPECT_EQ(pixel(440, 295), 0x3E3E3E);
  EXPECT_EQ(pixel(440, 250), 0x666666);
}

TEST(AboutPieces, BandColoursFollowTheAppearance) {
  // For a 600×300 window the band fills the bottom 50 pixels, and its rule spans the full width at
  // y 250.
  const ui::AboutBand light = ui::aboutBand(600, 300, false);
  const ui::AboutBand dark = ui::aboutBand(600, 300, true);
  EXPECT_EQ(light.fill, (ui::Rect{0, 250, 600, 50}));
  EXPECT_EQ(light.lineY, 250);
  EXPECT_EQ(light.lineRight, 600);
  EXPECT_EQ(light.fillColour, 0x3E3E3Eu);
  EXPECT_EQ(light.lineColour, 0x666666u);
  EXPECT_EQ(dark.fillColour, 0x2A2A2Au);
  EXPECT_EQ(dark.lineColour, 0x4C4C4Cu);
}

TEST(AboutPieces, CopyrightRunsFromTheFirstYearToTheCurrentOne) {
  // The year is passed in, so the expected text is fixed and does not depend on the clock.
  EXPECT_EQ(ui::copyrightNotice(2031), "© 2019-2031 Orvik Software @Orvik");
}

}  // namespace

namespace {

// The window's centre on the screen.
std::pair<int, int> centreOf(Gtk::Window& window) {
  // The window's screen origin plus half its width and height.
  int x = 0, y = 0;
  window.get_window()->get_origin(x, y);
  return {x + window.get_width() / 2, y + window.get_height() / 2};
}

// Preferences and the update window open over the main window, tied to it
// and in its middle, wherever it stands; the about window did already.
TEST_F(AboutTest, PreferencesAndTheUpdateWindowOpenOverTheMainWindow) {
  // The main window is moved off its usual place, so centring on it is really tested.
  window->move(40, 30);
  pumpFor(100);
  const std::pair<const char*, std::function<Gtk::Window&()>> windows[] = {
      {"preferences", []() -> Gtk::Window& { return PreferencesWindow::instance(testing_env::programState()); }},
      {"update window",
       []() -> Gtk::Window& {
         testing_env::programState().update.windowShown = false;
         return UpdateWindow::instance(testing_env::programState().update);
       }},
      {"about", []() -> Gtk::Window& { return AboutWindow::instance(testing_env::programState()); }},
  };
  // Each window is opened, checked and closed before the next; SCOPED_TRACE names it in any
  // failure.
  for (const auto& [name, open] : windows) {
    SCOPED_TRACE(name);
    Gtk::Window& opened = open();
    ASSERT_TRUE(waitUntil([&] { return opened.get_mapped(); }));
    pumpFor(100);
    EXPECT_EQ(opened.get_transient_for(), window);
    const auto [mainX, mainY] = centreOf(*window);
    const auto [x, y] = centreOf(opened);
    EXPECT_NEAR(x, mainX, 2);
    // Horizontal centres must match within 2 pixels; vertical ones may differ by up to 40.
    EXPECT_NEAR(y, mainY, 40);  // the menu bar and the frames may differ
    opened.close();
    pumpFor(50);
  }
}

// Esc in the program description closes it and gives the focus back to the
// about window, which stays open.
TEST_F(AboutTest, EscapeInTheDescriptionReturnsTheFocusToTheAboutWindow) {
  AboutWindow& about = openAbout();
  clickOn(about.LabelAppInfo);
  ASSERT_TRUE(waitUntil([] { return DescriptionWindow::existing() && DescriptionWindow::existing()->get_mapped(); }));
  DescriptionWindow* info = DescriptionWindow::existing();
  // The description window gets the focus first, so that the Escape from xdotool reaches it.
  xdotool("windowfocus --sync " + xid(*info));
  ASSERT_TRUE(waitUntil([&] { return info->is_active(); }));
  xdotool("key Escape");
  EXPECT_TRUE(waitUntil([] { return DescriptionWindow::existing() == nullptr; }));
  EXPECT_EQ(AboutWindow::existing(), &about);
  // Once the description closes, the focus goes to the about window and not to the main window.
  EXPECT_TRUE(waitUntil([&] { return about.is_active(); })) << "the about window has the focus";
  EXPECT_FALSE(window->is_active());
}

}  // namespace
