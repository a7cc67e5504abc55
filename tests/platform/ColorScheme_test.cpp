/*
 * Tests the color scheme helpers, which decide whether to ask for GTK's dark variant from the
 * desktop preference and the user's setting, whether GTK ends up drawing dark from GTK_THEME, the
 * theme name and that variant, and what a portal value nested in any number of variants means. The
 * ColorSchemeWatch tests run a FakePortal on a private session bus and poll with waitUntil,
 * because the watch hears each answer and change only through the main loop.
 */
#include "platform/ColorScheme.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/MainLoop.h"
#include "testing/PrivateBus.h"

using platform::ColorScheme;
using platform::ColorSchemeWatch;
using testing_env::FakePortal;
using testing_env::PrivateBus;
using testing_env::waitUntil;

namespace {

// NoPreference leaves the choice to the user's setting, while Dark and Light decide it whatever
// that setting is.
TEST(ColorScheme, TheDarkVariantIsAskedForAsTheDesktopPrefers) {
  struct Case {
    ColorScheme scheme;
    bool userSetting, wanted;
  } cases[] = {
      {ColorScheme::Dark, false, true},        {ColorScheme::Dark, true, true},
      {ColorScheme::Light, true, false},       {ColorScheme::Light, false, false},
      {ColorScheme::NoPreference, true, true}, {ColorScheme::NoPreference, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::wantsDarkVariant(c.scheme, c.userSetting), c.wanted)
        << static_cast<int>(c.scheme) << " " << c.userSetting;
}

// Going by the cases, a non-empty GTK_THEME replaces the theme name and ignores the variant. A
// name counts as dark only with a "-dark" suffix in either case, or a ":dark" suffix on GTK_THEME,
// so "Darkly", "dark" and "Adwaita-dark-blue" stay light.
TEST(ColorScheme, DarkIsWhatGtkDraws) {
  struct Case {
    const char* forced;  // GTK_THEME
    const char* theme;   // gtk-theme-name
    bool darkVariant;
    bool dark;
  } cases[] = {
      {"", "Adwaita", false, false},
      {"", "Adwaita", true, true},  // the variant the desktop asked for
      {"", "Adwaita-dark", false, true},
      {"", "Arc-Dark", false, true},
      {"", "Darkly", false, false},
      {"", "Adwaita-dark-blue", false, false},
      {"", "dark", false, false},
      {"Adwaita:dark", "Adwaita", false, true},
      {"Adwaita", "Adwaita", true, false},  // a forced theme ignores the variant setting
      {"Adwaita", "Adwaita-dark", false, false},
      {"Adwaita-dark", "Adwaita", false, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::drawsDark(c.forced, c.theme, c.darkVariant), c.dark)
        << c.forced << " / " << c.theme << " / " << c.darkVariant;
}

// Only a uint32 of 1 or 2 maps to Dark or Light. Other numbers and other types give NoPreference.
TEST(ColorScheme, ReadsTheValueBareOrWrappedInVariants) {
  struct Case {
    GVariant* value;
    ColorScheme expected;
  } cases[] = {
      {g_variant_new_uint32(1), ColorScheme::Dark},
      {g_variant_new_variant(g_variant_new_uint32(2)), ColorScheme::Light},
      {g_variant_new_variant(g_variant_new_variant(g_variant_new_uint32(1))), ColorScheme::Dark},
      {g_variant_new_uint32(7), ColorScheme::NoPreference},
      {g_variant_new_string("dark"), ColorScheme::NoPreference},
      {g_variant_new_int32(1), ColorScheme::NoPreference},
  };
  for (const Case& c : cases) {
    // Sinking the floating reference gives this loop ownership, so the unref after the check frees
    // each case's value.
    g_variant_ref_sink(c.value);
    EXPECT_EQ(platform::colorSchemeFromVariant(c.value), c.expected)
        << g_variant_print(c.value, TRUE);
    g_variant_unref(c.value);
  }
  EXPECT_EQ(platform::colorSchemeFromVariant(nullptr), ColorScheme::NoPreference);
}

class ColorSchemeWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so no watch is built on a null connection.
    ASSERT_NE(bus.connection(), nullptr) << "the test's session bus did not start";
  }

  PrivateBus bus;
};

TEST_F(ColorSchemeWatchTest, FollowsThePortalFromItsFirstAnswerThroughEveryChange) {
  // The second argument is the scheme the portal starts with: 1, which reads as Dark.
  FakePortal portal(bus, 1);
  ASSERT_TRUE(portal.running()) << FakePortal::programPath();
  std::vector<ColorScheme> heard;
  ColorSchemeWatch watching(bus.connection(), [&](ColorScheme s) { heard.push_back(s); });
  ASSERT_TRUE(waitUntil([&] { return watching.scheme() == ColorScheme::Dark; }));

  portal.setScheme(2);
  ASSERT_TRUE(waitUntil([&] { return watching.scheme() == ColorScheme::Light; }));
  portal.announceOtherSetting();  // another setting changing is no news
  portal.setScheme(2);            // nor is the same value again
  portal.setScheme(0);
  ASSERT_TRUE(waitUntil([&] { return watching.scheme() == ColorScheme::NoPreference; }));
  // The first answer is reported like any change, so three calls mean the repeated value and the
  // other setting produced none.
  EXPECT_EQ(heard, (std::vector{ColorScheme::Dark, ColorScheme::Light, ColorScheme::NoPreference}));
}

TEST_F(ColorSchemeWatchTest, AsksAnOlderPortalWithRead) {
  // readOnly leaves the portal with only the older Read method, which the watch must fall back to.
  FakePortal portal(bus, 2, /*readOnly=*/true);
  ASSERT_TRUE(portal.running());
  ColorSchemeWatch watching(bus.connection(), {});
  EXPECT_TRUE(waitUntil([&] { return watching.scheme() == ColorScheme::Light; }));
}

TEST_F(ColorSchemeWatchTest, APortalThatComesLaterIsReadAndOneThatLeavesTakesItsPreference) {
  ColorSchemeWatch watching(bus.connection(), {});
  // The pump gives the watch time to find that no portal answers.
  testing_env::pumpFor(100);
  EXPECT_EQ(watching.scheme(), ColorScheme::NoPreference);  // no portal, no preference

  auto portal = std::make_unique<FakePortal>(bus, 1);
  ASSERT_TRUE(portal->running());
  ASSERT_TRUE(waitUntil([&] { return watching.scheme() == ColorScheme::Dark; }));
  // Destroying the portal takes it off the bus, and the watch drops back to NoPreference.
  portal.reset();
  EXPECT_TRUE(waitUntil([&] { return watching.scheme() == ColorScheme::NoPreference; }));
}

}  // namespace
