// Test entry for the windows: a fresh HOME, a display and a session bus of
// the process's own, and an initialised gtkmm.
#include <gtest/gtest.h>
#include <gtkmm.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "testing/FreshDisplay.h"
#include "testing/PrivateBus.h"
#include "testing/TestEnvironment.h"

namespace {

// The display ctest lent this test from the pool scripts/run-tests started
// ("id:NUMBER,slots:1"); it wins over DISPLAY.
std::optional<std::string> lentDisplay() {
  const char* lent = std::getenv("CTEST_RESOURCE_GROUP_0_DISPLAYS");
  if (!lent || std::string(lent).rfind("id:", 0) != 0) return std::nullopt;
  const std::string value(lent + 3);
  return ":" + value.substr(0, value.find(','));
}

// An Xvfb of the process's own when it has no display; the server picks a
// free number itself, so processes started side by side never share one.
pid_t startOwnDisplay() {
  int fds[2];
  if (pipe(fds) != 0) return 0;
  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    // -noreset: a server that resets when its last client leaves refuses
    // the next one for a moment.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;  // written once it accepts clients
  close(fds[0]);
  if (!number.empty()) setenv("DISPLAY", (":" + number).c_str(), 1);
  return pid;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  testing_env::isolateHome();
  pid_t xvfb = 0;
  if (const auto display = lentDisplay())
    setenv("DISPLAY", display->c_str(), 1);
  else if (!std::getenv("DISPLAY"))
    xvfb = startOwnDisplay();
  // A display lent from the pool has served other tests.
  testing_env::resetDisplay();
  // The application, the programs the tests start and their web processes
  // meet on this bus only: tests running side by side never hand their
  // start-up to each other or see each other's names.
  testing_env::PrivateBus bus(/*connect=*/false);
  if (bus.address().empty()) {
    std::fputs("dbus-daemon did not start\n", stderr);
    testing_env::removeHome();
    return 1;
  }
  setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);
  int result = 1;
  {
    Gtk::Main kit(argc, argv);
    result = RUN_ALL_TESTS();
  }
  testing_env::removeHome();
  if (xvfb > 0) {
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
  }
  return result;
}
