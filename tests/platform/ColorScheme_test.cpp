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

TEST(ColorScheme, DarkComesFromThePortalFirstAndOtherwiseFromTheTheme) {
  struct Case {
    ColorScheme scheme;
    const char* theme;
    bool preferDark;
    bool dark;
  } cases[] = {
      {ColorScheme::Dark, "Adwaita", false, true},
      {ColorScheme::Light, "Adwaita-dark", true, false},  // an explicit preference wins
      {ColorScheme::NoPreference, "Adwaita", false, false},
      {ColorScheme::NoPreference, "Adwaita-dark", false, true},
      {ColorScheme::NoPreference, "Adwaita:dark", false, true},
      {ColorScheme::NoPreference, "Darkly", false, false},
      {ColorScheme::NoPreference, "Adwaita-dark-blue", false, false},
      {ColorScheme::NoPreference, "Adwaita", true, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::isDarkAppearance(c.scheme, c.theme, c.preferDark), c.dark)
        << c.theme << " scheme " << static_cast<int>(c.scheme);
}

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
    g_variant_ref_sink(c.value);
    EXPECT_EQ(platform::colorSchemeFromVariant(c.value), c.expected)
        << g_variant_print(c.value, TRUE);
    g_variant_unref(c.value);
  }
  EXPECT_EQ(platform::colorSchemeFromVariant(nullptr), ColorScheme::NoPreference);
}

class ColorSchemeWatchTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(bus.connection(), nullptr) << "dbus-daemon did not start"; }

  PrivateBus bus;
};

TEST_F(ColorSchemeWatchTest, FollowsThePortalFromItsFirstAnswerThroughEveryChange) {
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
  EXPECT_EQ(heard, (std::vector{ColorScheme::Dark, ColorScheme::Light, ColorScheme::NoPreference}));
}

TEST_F(ColorSchemeWatchTest, AsksAnOlderPortalWithRead) {
  FakePortal portal(bus, 2, /*readOnly=*/true);
  ASSERT_TRUE(portal.running());
  ColorSchemeWatch watching(bus.connection(), {});
  EXPECT_TRUE(waitUntil([&] { return watching.scheme() == ColorScheme::Light; }));
}

TEST_F(ColorSchemeWatchTest, APortalThatComesLaterIsReadAndOneThatLeavesTakesItsPreference) {
  ColorSchemeWatch watching(bus.connection(), {});
  testing_env::pumpFor(100);
  EXPECT_EQ(watching.scheme(), ColorScheme::NoPreference);  // no portal, no preference

  auto portal = std::make_unique<FakePortal>(bus, 1);
  ASSERT_TRUE(portal->running());
  ASSERT_TRUE(waitUntil([&] { return watching.scheme() == ColorScheme::Dark; }));
  portal.reset();
  EXPECT_TRUE(waitUntil([&] { return watching.scheme() == ColorScheme::NoPreference; }));
}

}  // namespace
