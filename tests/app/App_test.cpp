#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/AppFixture.h"
#include "i18n/Language.h"
#include "support/BuildStrings.h"
#include "support/Mails.h"
#include "testing/RecordingOpener.h"
#include "ui/commands/ApplicationCommands.h"
#include "ui/menus/MainMenuBar.h"
#include "ui/windows/WindowSettings.h"

using ::testing::ElementsAre;
using testing_env::AppTest;

namespace {

TEST_F(AppTest, StartUpShowsTheSharedBarInTheMainWindowAndBindsTheApplicationHandlers) {
  const auto windows = app().get_windows();
  EXPECT_NE(std::find(windows.begin(), windows.end(), window), windows.end());
  EXPECT_EQ(MainMenuBar::instance().get_toplevel(), window);
  // One owner for each command: the application owns what acts on no window.
  EXPECT_THAT(MainMenuBar::instance().applicationHandlers().names(),
              ElementsAre("MnuAbout", "MnuSettings", "MnuOpenHomepage", "MnuPrivacyPolicy",
                          "MnuProductPage", "MnuRateOnAppStore", "MnuMoreApps", "MnuShareTwitter",
                          "MnuShareFacebook", "MnuFollowOnTwitter", "MnuLikeOnFacebook",
                          "MnuRequestFeature", "MnuReportProblem", "FileQuit"));
  EXPECT_THAT(MainMenuBar::instance().windowHandlerNames(),
              ElementsAre("MnuCheckForUpdate", "MnuCopyHTML"));
  EXPECT_EQ(ModuleError::BuildString, "Version: 1.3.2  64 Bit");
}

TEST_F(AppTest, ApplicationHandlersOpenTheirOwnAddresses) {
  testing_env::RecordingOpener opener;
  const menus::MenuHandlers& handlers = MainMenuBar::instance().applicationHandlers();
  struct Case {
    const char* item;
    std::string address;
  } cases[] = {
      {"MnuOpenHomepage", "http://" + Language::langOrvikURL()},
      {"MnuProductPage", Language::langProductPage()},
      {"MnuRateOnAppStore", Language::langAppStoreURL()},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(handlers.run(c.item)) << c.item;
    ASSERT_FALSE(opener.opened.empty());
    EXPECT_EQ(opener.opened.back(), c.address) << c.item;
  }
  EXPECT_TRUE(handlers.run("MnuAbout"));
  EXPECT_NE(wAbout::existing(), nullptr);
}

TEST_F(AppTest, TheLongBuildStringAndTheProblemReportNameTheRunningGtk) {
  const std::string running = std::to_string(gtk_get_major_version()) + "." +
                              std::to_string(gtk_get_minor_version()) + "." +
                              std::to_string(gtk_get_micro_version());
  EXPECT_EQ(ModuleError::ToolkitVersion, running);
  ModuleError::MakeBuildString(1);
  const std::string longForm = ModuleError::BuildString;
  ModuleError::MakeBuildString(0);
  EXPECT_THAT(longForm, ::testing::MatchesRegex(
                            "Version: 1\\.3\\.2    Builddate: .* [0-9]+\\.[0-9]+\\.[0-9]+"));
  EXPECT_TRUE(longForm.ends_with(" " + running)) << longForm;
  const std::string mail = ModuleError::composeSupportRequest();
  EXPECT_NE(mail.find("\nToolkit: GTK " + running + "\n"), std::string::npos) << mail;
}

TEST_F(AppTest, ThePreferencesOutliveTheMainWindowAndTheLastWindowLetsTheProgramGo) {
  AppCommands::MnuSettings();
  WindowSettings* settings = WindowSettings::existing();
  ASSERT_NE(settings, nullptr);
  // The main window hidden (the user's close request would quit the program:
  // ctrl_w_closes.sh); the preferences window keeps the program.
  window->hide();
  ASSERT_TRUE(testing_env::waitUntil([] { return Window1::existing() == nullptr; }));
  settings->tfURL.set_text(settings->tfURL.get_text() + "x");  // saves
  testing_env::pumpFor(20);
  EXPECT_EQ(Window1::existing(), nullptr);
  EXPECT_EQ(app().get_windows().size(), 1u) << "only the preferences hold the program";
  settings->close();
  // No window left, none hidden: nothing holds the application any more.
  EXPECT_TRUE(testing_env::waitUntil([] { return app().get_windows().empty(); }));
  EXPECT_EQ(Window1::existing(), nullptr);
}

TEST_F(AppTest, TheHardwareReportCountsTheDesktopsScreens) {
  ModuleError::GetHWDetails();
  EXPECT_NE(ModuleError::ReportString.find("Screen count: 1\n"), std::string::npos)
      << ModuleError::ReportString;
}

}  // namespace
