// Test entry for the windows: a fresh HOME per process, a display (an own
// Xvfb when none is set) and an initialised gtkmm.
#include <gtest/gtest.h>
#include <gtkmm.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "testing/TestEnvironment.h"

namespace {

pid_t startOwnDisplay() {
  if (std::getenv("DISPLAY")) return 0;
  const std::string display = ":" + std::to_string(90 + getpid() % 400);
  const pid_t pid = fork();
  if (pid == 0) {
    execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  setenv("DISPLAY", display.c_str(), 1);
  usleep(400 * 1000);
  return pid;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  testing_env::isolateHome();
  const pid_t xvfb = startOwnDisplay();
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
