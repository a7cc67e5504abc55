// The application with a settings portal of the test's own that switches
// the desktop between light (2) and dark (1). The theme is the desktop's
// default, Adwaita, chosen by the settings rather than forced by GTK_THEME
// as for the other tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/AppFixture.h"
#include "testing/PrivateBus.h"
#include "ui/look/Appearance.h"

namespace testing_env {

class PortalAppearanceTest : public AppTest {
 protected:
  void SetUp() override {
    if (const char* forced = g_getenv("GTK_THEME")) forcedTheme = forced;
    g_unsetenv("GTK_THEME");
    AppTest::SetUp();
    ASSERT_NE(bus.connection(), nullptr) << "the test's session bus did not start";
    portal = std::make_unique<FakePortal>(bus, 2);
    ASSERT_TRUE(portal->running()) << FakePortal::programPath();
    ui::Appearance::instance().followPortalOn(bus.connection());
    pumpFor(200);
    ASSERT_FALSE(ui::isDarkAppearance());
  }
  void TearDown() override {
    ui::Appearance::instance().followPortalOn(nullptr);
    portal.reset();
    AppTest::TearDown();
    if (forcedTheme) g_setenv("GTK_THEME", forcedTheme->c_str(), TRUE);
  }

  void switchTo(bool dark) {
    portal->setScheme(dark ? 1 : 2);
    ASSERT_TRUE(waitUntil([dark] { return ui::isDarkAppearance() == dark; }));
    pumpFor(30);
  }

  PrivateBus bus;
  std::unique_ptr<FakePortal> portal;
  std::optional<std::string> forcedTheme;
};

}  // namespace testing_env
