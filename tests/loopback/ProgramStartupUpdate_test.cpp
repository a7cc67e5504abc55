// The whole program, built with the loopback update address, started under
// the test display: it opens the update window at start only when the
// server on 127.0.0.1 offers a newer release.
#include <gtest/gtest.h>
#include <libsoup/soup.h>
#include <signal.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "loopback/UpdateServer.h"
#include "testing/LoopbackPorts.h"
#include "testing/MainLoop.h"
#include "testing/TestEnvironment.h"

namespace {

using testing_env::manifest;
using testing_env::pumpFor;
using testing_env::UpdateServer;
using testing_env::waitUntil;

const std::string kProgram = KALVENTO_BINARY_DIR "/tests/kalvento_loopback";

// True when a shown window with exactly this title exists on the display.
bool windowTitled(const std::string& title) {
  const char* argv[] = {"xdotool", "search", "--onlyvisible", "--name", nullptr, nullptr};
  const std::string pattern = "^" + title + "$";
  argv[4] = pattern.c_str();
  gchar* out = nullptr;
  gint status = 0;
  const bool ran = g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH,
                                nullptr, nullptr, &out, nullptr, &status, nullptr);
  const bool found = ran && out != nullptr && out[0] != '\0';
  g_free(out);
  return found;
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
    // The main window's check, then the update window's own.
    EXPECT_TRUE(waitUntil([&] { return server.requests() == 2; }, 10000));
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

}  // namespace
