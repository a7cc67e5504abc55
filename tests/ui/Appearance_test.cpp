/*
 * Tests switching between light and dark appearance through the fixture's fake portal and its
 * switchTo helper. Each test checks several things against the chosen mode: menu icons,
 * colour-swatch borders, GTK's prefer-dark setting, the window background as drawn on screen, and
 * the About window's logo. expectMenuAndSwatches holds the expected icon names and border colour
 * for each mode. windowBackgroundBrightness reads a single pixel back from the display. Most
 * switching tests run two rounds, so a second toggle must behave like the first.
 */
#include "ui/look/Appearance.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "testing/PrivateBus.h"
#include "ui/AppearanceFixture.h"
#include "ui/commands/ApplicationCommands.h"
#include "ui/controls/Pictures.h"
#include "ui/menus/MainMenuBar.h"

using testing_env::FakePortal;
using testing_env::PrivateBus;
using testing_env::pumpFor;
using testing_env::waitUntil;

namespace {

// Fixture on the portal appearance base; its helpers read state that the tests compare before and
// after each switchTo.
class AppearanceTest : public testing_env::PortalAppearanceTest {
 protected:
  static bool darkVariantAskedFor() {
    // GTK's global prefer-dark-theme setting, which the tests expect to track the chosen
    // appearance.
    return Gtk::Settings::get_default()->property_gtk_application_prefer_dark_theme().get_value();
  }

  // The brightness (0 to 255) of the main window's own background, read back
  // from the display at the foot of the window beside the empty info line.
  int windowBackgroundBrightness() {
    // Forcing a redraw and pumping the loop first makes the pixel read show the current theme
    // rather than the last frame drawn.
    window->queue_draw();
    pumpFor(100);
    const int x = window->get_allocated_width() / 2;
    // Four pixels above the bottom edge, horizontally centred; for a 680×876 window this reads the
    // pixel at (340, 872).
    const int y = window->get_allocated_height() - 4;
    auto pixel = Gdk::Pixbuf::create(window->get_window(), x, y, 1, 1);
    // Gives -1 when no pixbuf could be made from the window.
    if (!pixel) return -1;
    const guint8* rgb = pixel->get_pixels();
    // Plain average of the three channels: pure white gives 255, an RGB of (30, 30, 30) gives 30,
    // against the tests' thresholds of 180 and 90.
    return (rgb[0] + rgb[1] + rgb[2]) / 3;
  }

  void expectMenuAndSwatches(bool dark) {
    MainMenuBar& bar = MainMenuBar::instance();
    // The dark mode expects the _weiss16 pictures and the light mode the _dgrau16 ones.
    const char* twitter = dark ? "Twitter_weiss16" : "Twitter_dgrau16";
    const char* facebook = dark ? "Facebook_weiss16" : "Facebook_dgrau16";
    // Compares the RefPtrs, so the menu image must hold the very pixbuf that ui::picture returns
    // for that name.
    EXPECT_EQ(bar.iconImage("MnuShareTwitter")->get_pixbuf(), ui::picture(twitter));
    EXPECT_EQ(bar.iconImage("MnuFollowOnTwitter")->get_pixbuf(), ui::picture(twitter));
    EXPECT_EQ(bar.iconImage("MnuShareFacebook")->get_pixbuf(), ui::picture(facebook));
    EXPECT_EQ(bar.iconImage("MnuLikeOnFacebook")->get_pixbuf(), ui::picture(facebook));
    // White borders in the dark mode, black in the light mode.
    const std::uint32_t border = dark ? 0xFFFFFF : 0x000000;
    for (ui::ColourSwatch* swatch :
         {&window->colourSwatches[0], &window->colourSwatches[1], &window->colourSwatches[2], &window->colourSwatches[3]}) {
      EXPECT_EQ(swatch->borderColour(), border);
    }
  }
};

// Starts light, toggles twice, and checks after each switch that no About window was created.
TEST_F(AppearanceTest, SwitchingSwapsMenuIconsAndSwatchBordersAndOpensNoAboutWindow) {
  expectMenuAndSwatches(false);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    switchTo(true);
    expectMenuAndSwatches(true);
    EXPECT_EQ(AboutWindow::existing(), nullptr);
    switchTo(false);
    expectMenuAndSwatches(false);
  }
  EXPECT_FALSE(ui::aboutWindowIsOpen());
}

TEST_F(AppearanceTest, TheWindowsTurnDarkTogetherWithTheItems) {
  EXPECT_FALSE(darkVariantAskedFor());
  // A light window's background must average above 180, a dark one's below 90.
  EXPECT_GT(windowBackgroundBrightness(), 180);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    switchTo(true);
    EXPECT_TRUE(darkVariantAskedFor());
    EXPECT_LT(windowBackgroundBrightness(), 90) << "white items on a light window";
    switchTo(false);
    EXPECT_FALSE(darkVariantAskedFor());
    EXPECT_GT(windowBackgroundBrightness(), 180) << "dark items on a dark window";
  }
}

TEST_F(AppearanceTest, AThemeForcedLightKeepsTheItemsLightToo) {
  // GTK_THEME without a variant makes GTK draw light whatever is asked for.
  g_setenv("GTK_THEME", "Adwaita", TRUE);
  // The portal's scheme changes while the theme is forced, and 300 ms of pumping lets the change
  // arrive before the checks.
  portal->setScheme(1);
  pumpFor(300);
  EXPECT_FALSE(ui::isDarkAppearance());
  expectMenuAndSwatches(false);
  EXPECT_GT(windowBackgroundBrightness(), 180);
  // Only EXPECTs precede this line, so the variable is unset even when a check fails.
  g_unsetenv("GTK_THEME");
}

TEST_F(AppearanceTest, TheOpenAboutWindowsLogoFollowsAndAClosedOneStaysClosed) {
  // Opens the About window through the menu command, so its logo is there to follow the switches.
  AppCommands::MnuAbout(app().state());
  ASSERT_NE(AboutWindow::existing(), nullptr);
  AboutWindow& about = *AboutWindow::existing();
  EXPECT_EQ(about.cvApp.pictureName(), "OrvikLogoV3Black128");
  switchTo(true);
  EXPECT_EQ(about.cvApp.pictureName(), "OrvikLogoV3White128");
  switchTo(false);
  EXPECT_EQ(about.cvApp.pictureName(), "OrvikLogoV3Black128");

  about.hide();
  // Hiding alone is not enough; the test waits until AboutWindow::existing reports none before
  // switching again.
  ASSERT_TRUE(waitUntil([] { return AboutWindow::existing() == nullptr; }));
  switchTo(true);
  // Gives a delayed reopening time to happen before the window is checked to be absent.
  pumpFor(100);
  EXPECT_EQ(AboutWindow::existing(), nullptr);
  EXPECT_FALSE(ui::aboutWindowIsOpen());
  expectMenuAndSwatches(true);
}

TEST_F(AppearanceTest, APortalThatLeavesHandsTheChoiceBackToTheTheme) {
  switchTo(true);
  // Dropping the fake portal after choosing dark must bring the appearance back to light.
  portal.reset();  // the test theme is the light Adwaita
  EXPECT_TRUE(waitUntil([] { return !ui::isDarkAppearance(); }));
  expectMenuAndSwatches(false);
}

}  // namespace
