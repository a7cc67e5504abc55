// Test entry for the windows: a fresh HOME, a display and a session bus of
// the process's own, and an initialised gtkmm. Everything the test started
// ends with it.
#include <fcntl.h>
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <gtkmm.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "testing/Descendants.h"
#include "testing/DisplayLease.h"
#include "testing/FreshDisplay.h"
#include "testing/TestEnvironment.h"

namespace {

// An Xvfb of the process's own when it has no display; the server picks a
// free number itself, so processes started side by side never share one.
void startOwnDisplay() {
  int fds[2];
  if (pipe(fds) != 0) return;
  if (fork() == 0) {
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
}

// GLib's test bus. Bringing it up clears DISPLAY and XDG_RUNTIME_DIR along
// with the caller's bus address; the test keeps its own display and runtime
// folder.
GTestDBus* startSessionBus() {
  const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  const std::string runtime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
  GTestDBus* bus = g_test_dbus_new(G_TEST_DBUS_NONE);
  g_test_dbus_up(bus);
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  if (!runtime.empty()) setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  return bus;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  // Whatever the test starts stays ours to end, even once its parent has
  // gone: the accessibility bus and registry a bus activates, web processes.
  testing_env::becomeSubreaper();
  testing_env::isolateHome();
  // Held by this process alone: nothing the test starts keeps it.
  if (const auto display = testing_env::leaseDisplayFromPool(testing_env::LockHeldBy::ThisProcess))
    setenv("DISPLAY", display->c_str(), 1);
  else if (!std::getenv("DISPLAY"))
    startOwnDisplay();
  // A display of the pool has served other tests.
  testing_env::resetDisplay();
  // The application, the programs the tests start and their web processes
  // meet on this bus only: tests running side by side never hand their
  // start-up to each other or see each other's names.
  GTestDBus* bus = startSessionBus();
  int result = 1;
  {
    Gtk::Main kit(argc, argv);
    result = RUN_ALL_TESTS();
  }
  // Stopped without waiting for the last reference to the connection: the
  // process ends here. What the bus activated, the web engine's processes and
  // an Xvfb of our own end with everything else the test started.
  g_test_dbus_stop(bus);
  testing_env::endDescendants();
  testing_env::removeHome();
  return result;
}
