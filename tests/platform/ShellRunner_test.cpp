#include "platform/ShellRunner.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <fstream>
#include <string>

namespace {

// No child of this process is left, neither running nor as a zombie.
bool noChildLeft() { return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }

// The process is gone, or only waits to be collected by its new parent.
bool processEnded(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  if (!stat) return true;
  std::string line;
  std::getline(stat, line);
  const auto close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

TEST(ShellRunner, ReturnsStandardOutputAndErrorFully) {
  EXPECT_EQ(platform::runShellCommand("printf 'out\\n'; printf 'err\\n' >&2", 0), "out\nerr\n");
  EXPECT_EQ(platform::runShellCommand("exit 3", 10000), "");
  // More than a pipe holds must not stall the runner.
  const std::string large = platform::runShellCommand("head -c 300000 /dev/zero | tr '\\0' x", 0);
  EXPECT_EQ(large, std::string(300000, 'x'));
  EXPECT_TRUE(noChildLeft());
}

TEST(ShellRunner, TimeOutCutsTheCommandAndKeepsWhatItPrinted) {
  const gint64 start = g_get_monotonic_time();
  EXPECT_EQ(platform::runShellCommand("printf early; sleep 5; printf late", 200), "early");
  const gint64 elapsedMs = (g_get_monotonic_time() - start) / 1000;
  EXPECT_GE(elapsedMs, 150);
  EXPECT_LT(elapsedMs, 2000);
  EXPECT_TRUE(noChildLeft());
}

TEST(ShellRunner, TimeOutAlsoEndsWhatTheShellStarted) {
  // The background sleep is the shell's child, not ours: it must die with the shell.
  std::string pid = platform::runShellCommand("sleep 5 & echo $!; wait", 300);
  while (!pid.empty() && pid.back() == '\n') pid.pop_back();
  ASSERT_FALSE(pid.empty());
  const gint64 deadline = g_get_monotonic_time() + 2 * G_USEC_PER_SEC;
  while (!processEnded(pid) && g_get_monotonic_time() < deadline) g_usleep(10000);
  EXPECT_TRUE(processEnded(pid));
  EXPECT_TRUE(noChildLeft());
}

TEST(ShellRunner, HandlerReplacesTheShellUntilCleared) {
  platform::setShellHandler([](const std::string& command, int timeoutMs) {
    return command + "/" + std::to_string(timeoutMs);
  });
  EXPECT_EQ(platform::runShellCommand("uname -s -r", 10000), "uname -s -r/10000");
  platform::setShellHandler({});
  EXPECT_EQ(platform::runShellCommand("printf real", 0), "real");
}

}  // namespace
