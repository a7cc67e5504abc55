// The main window's silent check at opening, against the update server of
// the loopback build on 127.0.0.1.
#include <gtest/gtest.h>
#include <libsoup/soup.h>

#include <optional>
#include <string>
#include <vector>

#include "i18n/UpdateLanguage.h"
#include "loopback/UpdateServer.h"
#include "testing/ServicePorts.h"
#include "testing/MainLoop.h"
#include "testing/ProgramState.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/windows/UpdateWindow.h"
#include "ui/windows/MainWindow.h"
#include "update/UpdateSettings.h"

namespace {

using testing_env::manifest;
using testing_env::pumpFor;
using testing_env::UpdateServer;
using testing_env::waitUntil;

class StartupUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::setMessageBoxHandler([this](const std::string& text) { messages.push_back(text); });
  }
  void TearDown() override { testing_env::resetProgramState(); }

  static void openMainWindow() {
    MainWindow& window = MainWindow::instance(testing_env::programState());
    window.show();
    EXPECT_TRUE(waitUntil([&] { return window.get_mapped(); }));
  }

  std::vector<std::string> messages;
};

TEST_F(StartupUpdateTest, ANewerReleaseOnTheServerOpensTheUpdateWindow) {
  UpdateServer server(manifest("9.0.0"));
  openMainWindow();
  ASSERT_TRUE(waitUntil([] { return UpdateWindow::existing() != nullptr; }, 10000));
  UpdateWindow& update = *UpdateWindow::existing();
  // The window shows what the start-up check found, without asking again.
  EXPECT_EQ(update.InfoText.get_text(), UpdateLanguage::langVersionsCheck5());
  EXPECT_FALSE(update.Progress.get_visible());
  pumpFor(300);
  EXPECT_EQ(server.requests(), 1);
  EXPECT_TRUE(update.get_visible());
  EXPECT_EQ(update.NewVersionText.get_text(), "9.0.0");
  EXPECT_EQ(update.informationText(), "\n\u2022 One");
  EXPECT_TRUE(update.DownloadBevelButton.get_visible());
  EXPECT_TRUE(testing_env::programState().update.windowShown);
  EXPECT_TRUE(messages.empty());

  // A main window opened later in this run starts no check of its own.
  update.close();
  MainWindow::existing()->hide();
  ASSERT_TRUE(waitUntil([] { return !MainWindow::existing() && !UpdateWindow::existing(); }));
  openMainWindow();
  pumpFor(500);
  EXPECT_EQ(server.requests(), 1);
  EXPECT_EQ(UpdateWindow::existing(), nullptr);
}

// A broken manifest offering a newer release: the start-up check shows the
// parser's complaint once and opens the update window on what it found; the
// menu command then checks once more. One request and one box per start and
// per command.
TEST_F(StartupUpdateTest, ABrokenManifestCostsOneRequestAndOneBoxPerStartAndPerCommand) {
  UpdateServer server(manifest("9.0.0", ">"));
  openMainWindow();
  ASSERT_TRUE(waitUntil([] { return UpdateWindow::existing() != nullptr; }, 10000));
  pumpFor(500);
  EXPECT_EQ(server.requests(), 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].starts_with("XML error: ")) << messages[0];
  EXPECT_EQ(UpdateWindow::existing()->NewVersionText.get_text(), "9.0.0");

  UpdateWindow::existing()->close();
  ASSERT_TRUE(waitUntil([] { return UpdateWindow::existing() == nullptr; }));
  MainWindow::existing()->activate_action("check-for-update");
  UpdateWindow* update = UpdateWindow::existing();
  ASSERT_NE(update, nullptr);
  ASSERT_TRUE(waitUntil([&] { return !update->Progress.get_visible(); }, 10000));
  pumpFor(500);
  EXPECT_EQ(server.requests(), 2);
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(update->InfoText.get_text(), UpdateLanguage::langVersionsCheck5());
}

// The menu command while the start-up check is still under way: that check
// ends unheard, and the update window's is the one request and the one box.
TEST_F(StartupUpdateTest, TheMenuCommandTakesOverAStartUpCheckUnderWay) {
  UpdateServer server(manifest("9.0.0", ">"));
  server.delayAnswers(true);
  openMainWindow();
  ASSERT_TRUE(waitUntil([&] { return server.requests() == 1; }, 10000));
  MainWindow::existing()->activate_action("check-for-update");
  UpdateWindow* update = UpdateWindow::existing();
  ASSERT_NE(update, nullptr);
  ASSERT_TRUE(waitUntil([&] { return server.requests() == 2; }, 10000));
  server.delayAnswers(false);
  ASSERT_TRUE(waitUntil([&] { return !update->Progress.get_visible(); }, 10000));
  pumpFor(500);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(update->InfoText.get_text(), UpdateLanguage::langVersionsCheck5());
}

TEST_F(StartupUpdateTest, NoNewerReleaseOrNoServerShowsNothing) {
  struct Case {
    const char* name;
    std::optional<std::string> served;  // none: nobody listens
    bool windowShownBefore;
    int requests;
    std::size_t messages;
  };
  const Case cases[] = {
      {"the running release", manifest("1.3.2"), false, 1, 0},
      {"an older release", manifest("1.2"), false, 1, 0},
      {"no server", std::nullopt, false, 0, 0},
      {"a malformed manifest", manifest("1.3.2", ">"), false, 1, 1},
      {"update window shown before", manifest("9.0.0"), true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    testing_env::programState().update.windowShown = c.windowShownBefore;
    std::optional<UpdateServer> server;
    if (c.served) server.emplace(*c.served);
    openMainWindow();
    if (server) waitUntil([&] { return server->requests() >= c.requests; }, 5000);
    pumpFor(500);
    // libsoup may send a request again on a fresh connection; what matters is
    // whether the check asked at all.
    if (server) EXPECT_EQ(server->requests() > 0, c.requests > 0);
    EXPECT_EQ(UpdateWindow::existing(), nullptr);
    ASSERT_EQ(messages.size(), c.messages);
    if (c.messages) EXPECT_TRUE(messages[0].starts_with("XML error: ")) << messages[0];
    MainWindow::existing()->hide();
    ASSERT_TRUE(waitUntil([] { return MainWindow::existing() == nullptr; }));
  }
}

}  // namespace
