// The whole program, built with the loopback update address, started under
// the test display: it opens the update window at start only when the
// server on 127.0.0.1 offers a newer release (past a DOCTYPE that names a DTD
// it never fetches), and quits, saving what was typed, while the message box
// of a broken or hostile manifest is open.
#include <gtest/gtest.h>
#include <libsoup/soup.h>
#include <signal.h>
#include <sys/wait.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "loopback/UpdateServer.h"
#include "testing/CloseRequest.h"
#include "testing/ServicePorts.h"
#include "testing/MainLoop.h"
#include "testing/TestEnvironment.h"

namespace {

using testing_env::manifest;
using testing_env::pumpFor;
using testing_env::UpdateServer;
using testing_env::waitUntil;

const std::string kProgram = KALVENTO_BINARY_DIR "/tests/kalvento_loopback";

// The ids of the shown windows that xdotool finds with these search options.
std::vector<std::string> shownWindows(const char* option, const std::string& value) {
  const char* argv[] = {"xdotool", "search", "--onlyvisible", option, value.c_str(), nullptr};
  gchar* out = nullptr;
  gint status = 0;
  std::vector<std::string> ids;
  if (g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                   nullptr, &out, nullptr, &status, nullptr) &&
      out != nullptr) {
    std::istringstream lines(out);
    for (std::string id; lines >> id;) ids.push_back(id);
  }
  g_free(out);
  return ids;
}

// True when a shown window with exactly this title exists on the display.
bool windowTitled(const std::string& title) {
  return !shownWindows("--name", "^" + title + "$").empty();
}

bool run(std::vector<std::string> command) {
  std::vector<const char*> argv;
  for (const std::string& part : command) argv.push_back(part.c_str());
  argv.push_back(nullptr);
  gint status = 0;
  return g_spawn_sync(nullptr, const_cast<gchar**>(argv.data()), nullptr, G_SPAWN_SEARCH_PATH,
                      nullptr, nullptr, nullptr, nullptr, &status, nullptr) &&
         g_spawn_check_wait_status(status, nullptr);
}

// The program in a home folder of its own; stopped at the end of the scope.
class RunningProgram {
 public:
  explicit RunningProgram(const std::string& home) {
    gchar** env = g_get_environ();
    env = g_environ_setenv(env, "HOME", home.c_str(), TRUE);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
      env = g_environ_unsetenv(env, name);
    const char* argv[] = {kProgram.c_str(), nullptr};
    GError* error = nullptr;
    if (!g_spawn_async(nullptr, const_cast<gchar**>(argv), env, G_SPAWN_DO_NOT_REAP_CHILD, nullptr,
                       nullptr, &pid_, &error)) {
      ADD_FAILURE() << kProgram << ": " << error->message;
      g_error_free(error);
      pid_ = 0;
    }
    g_strfreev(env);
  }
  ~RunningProgram() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool started() const { return pid_ > 0; }
  GPid pid() const { return pid_; }

  // The program's exit status once it has ended by itself within the time;
  // nothing while it still runs.
  std::optional<int> exitStatusWithin(int timeoutMs) {
    std::optional<int> exitStatus;
    waitUntil(
        [&] {
          int status = 0;
          if (pid_ <= 0 || waitpid(pid_, &status, WNOHANG) != pid_) return false;
          pid_ = 0;
          exitStatus = status;
          return true;
        },
        timeoutMs);
    return exitStatus;
  }

 private:
  GPid pid_ = 0;
};

// Polls the display every 100 ms while the server keeps answering.
bool windowTitledWithin(const std::string& title, bool shown, int timeoutMs) {
  for (int waited = 0; waited < timeoutMs; waited += 100) {
    if (windowTitled(title) == shown) return true;
    pumpFor(100);
  }
  return windowTitled(title) == shown;
}

std::string freshHome(const std::string& name) {
  const std::string home = testing_env::homeDir() + "/" + name;
  g_mkdir_with_parents(home.c_str(), 0700);
  return home;
}

// Waits up to 20 s for the program's main window and one other window of
// its own (a message box) to be shown at once; sets their ids.
bool waitForMainWindowAndBox(const RunningProgram& program, std::vector<std::string>& mainWindow,
                             std::vector<std::string>& box) {
  return waitUntil(
      [&] {
        mainWindow = shownWindows("--name", "^Kalvento$");
        box.clear();
        for (const std::string& id : shownWindows("--pid", std::to_string(program.pid())))
          if (mainWindow.empty() || id != mainWindow[0]) box.push_back(id);
        return mainWindow.size() == 1 && box.size() == 1;
      },
      20000);
}

constexpr const char* kUpdateTitle = "Check for update";  // the English langCheckForUpdate

TEST(ProgramStartupUpdate, OpensTheUpdateWindowOnlyForANewerRelease) {
  ASSERT_TRUE(g_file_test(kProgram.c_str(), G_FILE_TEST_IS_EXECUTABLE))
      << "build the kalvento_loopback target first";
  {
    SCOPED_TRACE("newer release");
    UpdateServer server(manifest("9.0.0"));
    RunningProgram program(freshHome("newer"));
    ASSERT_TRUE(program.started());
    EXPECT_TRUE(windowTitledWithin(kUpdateTitle, true, 20000));
    // The update window shows what the start-up check found: one request.
    pumpFor(1000);
    EXPECT_EQ(server.requests(), 1);
    EXPECT_TRUE(windowTitled("Kalvento"));
  }
  ASSERT_TRUE(windowTitledWithin(kUpdateTitle, false, 5000));
  {
    SCOPED_TRACE("running release");
    UpdateServer server(manifest("1.3.2"));
    RunningProgram program(freshHome("same"));
    ASSERT_TRUE(program.started());
    EXPECT_TRUE(windowTitledWithin("Kalvento", true, 20000));
    EXPECT_TRUE(waitUntil([&] { return server.requests() == 1; }, 10000));
    pumpFor(1000);
    EXPECT_FALSE(windowTitled(kUpdateTitle));
    EXPECT_EQ(server.requests(), 1);
  }
}

// A manifest of invalid UTF-8 makes the start-up check show "XML error: ..."
// in a modal box. With the box open, Ctrl+Q in the box or in the main window,
// or closing the main window, ends the program.
TEST(ProgramStartupUpdate, QuitsWhileTheXmlErrorBoxIsOpen) {
  ASSERT_TRUE(g_file_test(kProgram.c_str(), G_FILE_TEST_IS_EXECUTABLE))
      << "build the kalvento_loopback target first";
  enum class Action { CtrlQInTheBox, CtrlQInTheMainWindow, CloseTheMainWindow };
  const struct {
    const char* name;
    Action action;
  } cases[] = {
      {"ctrl-q-in-the-box", Action::CtrlQInTheBox},
      {"ctrl-q-in-the-main-window", Action::CtrlQInTheMainWindow},
      {"close-the-main-window", Action::CloseTheMainWindow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UpdateServer server(manifest("1.3.2 \xff\xfe"));
    RunningProgram program(freshHome(c.name));
    ASSERT_TRUE(program.started());
    std::vector<std::string> mainWindow, box;
    EXPECT_TRUE(waitForMainWindowAndBox(program, mainWindow, box))
        << "the main window and the box, open at once";
    ASSERT_EQ(box.size(), 1u);
    ASSERT_EQ(mainWindow.size(), 1u);
    pumpFor(300);
    switch (c.action) {
      case Action::CtrlQInTheBox:
        EXPECT_TRUE(run({"xdotool", "windowfocus", "--sync", box[0], "key", "ctrl+q"}));
        break;
      case Action::CtrlQInTheMainWindow:
        EXPECT_TRUE(run({"xdotool", "windowfocus", "--sync", mainWindow[0], "key", "ctrl+q"}));
        break;
      case Action::CloseTheMainWindow:
        testing_env::askWindowToClose(std::stoul(mainWindow[0]));
        break;
    }
    const std::optional<int> status = program.exitStatusWithin(10000);
    EXPECT_TRUE(status.has_value()) << "the program still runs";
    if (status) EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    EXPECT_EQ(server.requests(), 1);
  }
}

// A 94 KB manifest that declares one entity of 4 KB and references it
// 30,000 times in an attribute: expanded, 120 MB for that one value, and
// more each time it is read. The start-up check refuses it at its DOCTYPE:
// the box says why, and Ctrl+Q ends the program at once.
TEST(ProgramStartupUpdate, AManifestWithADocumentTypeIsRefusedAtOnce) {
  ASSERT_TRUE(g_file_test(kProgram.c_str(), G_FILE_TEST_IS_EXECUTABLE))
      << "build the kalvento_loopback target first";
  std::string blowUp = "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY a \"" +
                       std::string(4096, 'A') +
                       "\">]><plist><productData pVersion=\"9.0.0\" pReleaseNotesEN=\"";
  for (int i = 0; i < 30000; ++i) blowUp += "&a;";
  blowUp += "\"/></plist>";
  UpdateServer server(blowUp);
  RunningProgram program(freshHome("entities"));
  ASSERT_TRUE(program.started());
  std::vector<std::string> mainWindow, box;
  EXPECT_TRUE(waitForMainWindowAndBox(program, mainWindow, box))
      << "the main window and the XML error box";
  ASSERT_EQ(mainWindow.size(), 1u);
  EXPECT_FALSE(windowTitled(kUpdateTitle)) << "no newer release is offered";
  EXPECT_TRUE(run({"xdotool", "windowfocus", "--sync", mainWindow[0], "key", "ctrl+q"}));
  // Ends within a second on an idle machine; the margin is for the test
  // machine's load. Expanding the manifest took 80 s.
  const std::optional<int> status = program.exitStatusWithin(5000);
  EXPECT_TRUE(status.has_value()) << "the program still runs";
  if (status) EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
}

// A manifest whose DOCTYPE names an outside DTD on the same server offers
// its newer release; the DTD is never asked for.
TEST(ProgramStartupUpdate, ADocumentTypeNamingAnOutsideDtdIsReadPastUnfetched) {
  ASSERT_TRUE(g_file_test(kProgram.c_str(), G_FILE_TEST_IS_EXECUTABLE))
      << "build the kalvento_loopback target first";
  const std::string dtd =
      "http://127.0.0.1:" + std::to_string(testing_env::updatePort()) + "/updates/updates.dtd";
  std::string body = manifest("9.0.0");
  body.insert(body.find("<plist>"), "<!DOCTYPE plist SYSTEM \"" + dtd + "\">");
  UpdateServer server(body);
  RunningProgram program(freshHome("doctype"));
  ASSERT_TRUE(program.started());
  EXPECT_TRUE(windowTitledWithin(kUpdateTitle, true, 20000));
  pumpFor(1000);
  EXPECT_EQ(server.requests(), 1);
  EXPECT_TRUE(server.otherPaths().empty()) << server.otherPaths().front();
}

// A tag of 90,000 attributes (889 KB) behind a comment holding an
// apostrophe, which the parser would compare pairwise for most of a minute:
// the start-up check refuses it (the box says why), and what was typed
// while the check ran is saved when the session ends the program, or it
// quits at once by Ctrl+Q.
TEST(ProgramStartupUpdate, AManifestOfNinetyThousandAttributesNeverHoldsTheWindow) {
  ASSERT_TRUE(g_file_test(kProgram.c_str(), G_FILE_TEST_IS_EXECUTABLE))
      << "build the kalvento_loopback target first";
  std::string hostile =
      "<?xml version=\"1.0\"?><!-- don't --><plist><productData pVersion=\"9.0.0\"";
  for (int i = 0; i < 90000; ++i) hostile += " a" + std::to_string(i) + "=\"\"";
  hostile += "/></plist>";
  enum class Ending { SessionEnds, CtrlQ };
  const struct {
    const char* name;
    Ending ending;
  } cases[] = {{"sigterm", Ending::SessionEnds}, {"ctrl-q", Ending::CtrlQ}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UpdateServer server(hostile);
    server.delayAnswers(true);
    const std::string home = freshHome(std::string("attributes-") + c.name);
    RunningProgram program(home);
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(windowTitledWithin("Kalvento", true, 20000));
    ASSERT_TRUE(waitUntil([&] { return server.requests() == 1; }, 10000));
    // Typed into the company field, where the focus starts, while the check runs.
    const std::vector<std::string> mainWindow = shownWindows("--name", "^Kalvento$");
    ASSERT_EQ(mainWindow.size(), 1u);
    EXPECT_TRUE(run({"xdotool", "windowfocus", "--sync", mainWindow[0], "type", "--delay", "20",
                     "Typed meanwhile"}));
    server.delayAnswers(false);
    std::vector<std::string> shownMain, box;
    EXPECT_TRUE(waitForMainWindowAndBox(program, shownMain, box))
        << "the main window and the XML error box";
    EXPECT_FALSE(windowTitled(kUpdateTitle)) << "no newer release is offered";
    if (c.ending == Ending::SessionEnds)
      kill(program.pid(), SIGTERM);
    else
      EXPECT_TRUE(run({"xdotool", "windowfocus", "--sync", mainWindow[0], "key", "ctrl+q"}));
    // Ends within a second on an idle machine; the margin is for the test
    // machine's load. Parsing the manifest took 43 s.
    const std::optional<int> status = program.exitStatusWithin(5000);
    EXPECT_TRUE(status.has_value()) << "the program still runs";
    if (status) EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    const std::string saved = testing_env::readFile(home + "/.Kalvento");
    EXPECT_NE(saved.find("=Typed meanwhile\n"), std::string::npos) << saved;
  }
}

}  // namespace
