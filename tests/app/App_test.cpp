#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/AppFixture.h"
#include "app/MainMenuBar.h"
#include "i18n/Language.h"
#include "support/BuildStrings.h"
#include "testing/RecordingOpener.h"

using ::testing::ElementsAre;
using testing_env::AppTest;

namespace {

TEST_F(AppTest, StartUpShowsTheSharedBarInTheMainWindowAndBindsTheApplicationHandlers) {
  const auto windows = app().get_windows();
  EXPECT_NE(std::find(windows.begin(), windows.end(), window), windows.end());
  EXPECT_EQ(MainMenuBar::instance().get_toplevel(), window);
  EXPECT_THAT(MainMenuBar::instance().applicationHandlers().names(),
              ElementsAre("MnuAbout", "MnuOpenHomepage", "MnuProductPage", "MnuRateOnAppStore",
                          "MnuReportProblem", "MnuRequestFeature", "MnuSettings", "FileQuit"));
  EXPECT_EQ(ModuleError::BuildString, "Version: 1.3.2  64 Bit");
}

TEST_F(AppTest, ApplicationHandlersOpenTheirOwnAddresses) {
  testing_env::RecordingOpener opener;
  const menus::MenuHandlers& handlers = MainMenuBar::instance().applicationHandlers();
  struct Case {
    const char* item;
    std::string address;
  } cases[] = {
      {"MnuOpenHomepage", Language::AppURL()},  // the welcome page, not the bare host
      {"MnuProductPage", Language::langProductPage()},
      {"MnuRateOnAppStore", Language::langAppURL()},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(handlers.run(c.item)) << c.item;
    ASSERT_FALSE(opener.opened.empty());
    EXPECT_EQ(opener.opened.back(), c.address) << c.item;
  }
  EXPECT_TRUE(handlers.run("MnuAbout"));
  EXPECT_NE(wAbout::existing(), nullptr);
}

TEST_F(AppTest, TheHardwareReportCountsTheDesktopsScreens) {
  ModuleError::GetHWDetails();
  EXPECT_NE(ModuleError::ReportString.find("Screen count: 1\n"), std::string::npos)
      << ModuleError::ReportString;
}

}  // namespace
