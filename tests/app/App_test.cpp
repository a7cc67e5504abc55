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
#include "ui/menus/MenuTable.h"
#include "ui/windows/PreferencesWindow.h"

using testing_env::AppTest;

namespace {

TEST_F(AppTest, StartUpShowsTheSharedBarInTheMainWindowWithEveryMenuCommandAnAction) {
  const auto windows = app().get_windows();
  EXPECT_NE(std::find(windows.begin(), windows.end(), window), windows.end());
  EXPECT_EQ(MainMenuBar::instance().get_toplevel(), window);
  // One owner for each command: the application owns what acts on no
  // window, the main window what acts on it; every item of the menu finds
  // its action there and is enabled by it.
  for (const menus::MenuEntry& entry : menus::menuBarEntries()) {
    if (entry.kind != menus::ItemKind::Command) continue;
    SCOPED_TRACE(entry.name);
    ASSERT_NE(entry.action.find('.'), std::string::npos) << entry.action;
    const std::string scope = entry.action.substr(0, entry.action.find('.'));
    const std::string name = entry.action.substr(entry.action.find('.') + 1);
    if (scope == "app")
      EXPECT_TRUE(app().has_action(name));
    else
      EXPECT_TRUE(window->has_action(name)) << "scope " << scope;
    const char* itemAction = gtk_actionable_get_action_name(
        GTK_ACTIONABLE(MainMenuBar::instance().item(entry.name)->gobj()));
    EXPECT_STREQ(itemAction, entry.action.c_str());
  }
  EXPECT_TRUE(window->has_action("close"));
  EXPECT_EQ(app().state().programStrings.BuildString, "Version: 1.3.2  64 Bit");
}

TEST_F(AppTest, ApplicationActionsOpenTheirOwnAddresses) {
  testing_env::RecordingOpener opener;
  struct Case {
    const char* action;
    std::string address;
  } cases[] = {
      {"homepage", "http://" + Language::langOrvikURL()},
      {"product-page", Language::langProductPage()},
      {"privacy-policy", Language::langPrivacyPolicyURL()},
  };
  for (const Case& c : cases) {
    app().activate_action(c.action);
    ASSERT_FALSE(opener.opened.empty()) << c.action;
    EXPECT_EQ(opener.opened.back(), c.address) << c.action;
  }
  EXPECT_EQ(opener.opened.size(), std::size(cases));
  app().activate_action("about");
  EXPECT_NE(AboutWindow::existing(), nullptr);
}

TEST_F(AppTest, TheLongBuildStringAndTheProblemReportNameTheRunningGtk) {
  const std::string running = std::to_string(gtk_get_major_version()) + "." +
                              std::to_string(gtk_get_minor_version()) + "." +
                              std::to_string(gtk_get_micro_version());
  EXPECT_EQ(app().state().programStrings.ToolkitVersion, running);
  ModuleError::MakeBuildString(app().state().programStrings, 1);
  const std::string longForm = app().state().programStrings.BuildString;
  ModuleError::MakeBuildString(app().state().programStrings, 0);
  EXPECT_THAT(longForm, ::testing::MatchesRegex(
                            "Version: 1\\.3\\.2    Builddate: .* [0-9]+\\.[0-9]+\\.[0-9]+"));
  EXPECT_TRUE(longForm.ends_with(" " + running)) << longForm;
  const std::string mail = ModuleError::composeSupportRequest(app().state().programStrings);
  EXPECT_NE(mail.find("\nToolkit: GTK " + running + "\n"), std::string::npos) << mail;
}

TEST_F(AppTest, ThePreferencesOutliveTheMainWindowAndTheLastWindowLetsTheProgramGo) {
  AppCommands::MnuSettings(app().state());
  PreferencesWindow* settings = PreferencesWindow::existing();
  ASSERT_NE(settings, nullptr);
  // The main window hidden (the user's close request would quit the program:
  // ctrl_w_closes.sh); the preferences window keeps the program.
  window->hide();
  ASSERT_TRUE(testing_env::waitUntil([] { return MainWindow::existing() == nullptr; }));
  settings->tfURL.set_text(settings->tfURL.get_text() + "x");  // saves
  testing_env::pumpFor(20);
  EXPECT_EQ(MainWindow::existing(), nullptr);
  EXPECT_EQ(app().get_windows().size(), 1u) << "only the preferences hold the program";
  settings->close();
  // No window left, none hidden: nothing holds the application any more.
  EXPECT_TRUE(testing_env::waitUntil([] { return app().get_windows().empty(); }));
  EXPECT_EQ(MainWindow::existing(), nullptr);
}

TEST_F(AppTest, TheHardwareReportCountsTheDesktopsScreens) {
  ModuleError::GetHWDetails(app().state().programStrings);
  EXPECT_NE(app().state().programStrings.ReportString.find("Screen count: 1\n"), std::string::npos)
      << app().state().programStrings.ReportString;
}

}  // namespace
