// Runs a command as the subreaper of everything it starts.
//
//   process_guard end-after -- COMMAND...
//     A test's teardown: once COMMAND has ended, ends whatever it left
//     running (the services its session bus activated, a daemon that forked
//     away) and exits with COMMAND's status.
//
//   process_guard suite -- COMMAND...
//     The whole test run: a process that reaches the guard while COMMAND runs
//     was left behind by a test whose process has ended. It is named, ended
//     (so that it cannot hold a test's output open until ctest's timeout) and
//     fails the run, as does anything still alive when COMMAND ends.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <thread>

#include "testing/Descendants.h"

namespace {

using Clock = std::chrono::steady_clock;
using testing_env::ChildProcess;

pid_t command = 0;

void forwardToCommand(int signal) {
  if (command > 0) kill(command, signal);
}

pid_t start(char** argv) {
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[0], argv);
    std::fprintf(stderr, "process_guard: cannot run %s: %s\n", argv[0], std::strerror(errno));
    _exit(127);
  }
  return pid;
}

int exitCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

void name(const ChildProcess& process, const char* when) {
  std::fprintf(stderr, "process_guard: %s: %s (pid %d)\n", when, process.name.c_str(),
               static_cast<int>(process.pid));
}

// Waits for the command, ending what reaches the guard on the way when asked
// to watch. Returns the command's exit code; sets leaked when something was
// left behind.
int waitForCommand(bool watch, bool& leaked) {
  // An orphan gets a moment to finish dying before it counts as left behind.
  std::map<pid_t, Clock::time_point> firstSeen;
  int status = 0;
  while (true) {
    const pid_t done = waitpid(command, &status, WNOHANG);
    if (done == command) break;
    if (done < 0 && errno != EINTR) return 1;
    if (watch) {
      for (const auto& orphan : testing_env::liveChildren()) {
        if (orphan.pid == command) continue;
        const auto seen = firstSeen.emplace(orphan.pid, Clock::now()).first->second;
        if (Clock::now() - seen < std::chrono::seconds(2)) continue;
        name(orphan, "left behind by a test that has ended");
        kill(orphan.pid, SIGKILL);
        leaked = true;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(watch ? 250 : 20));
  }
  command = 0;
  return exitCode(status);
}

}  // namespace

int main(int argc, char** argv) {
  const bool suite = argc > 3 && std::strcmp(argv[1], "suite") == 0;
  const bool endAfter = argc > 3 && std::strcmp(argv[1], "end-after") == 0;
  if ((!suite && !endAfter) || std::strcmp(argv[2], "--") != 0) {
    std::fputs("usage: process_guard end-after|suite -- COMMAND...\n", stderr);
    return 2;
  }
  testing_env::becomeSubreaper();
  command = start(argv + 3);
  if (command < 0) return 1;
  // ctest's timeout and a user's Ctrl+C go to the command, which ends its
  // own; the guard then ends the rest.
  for (int s : {SIGTERM, SIGINT, SIGHUP}) signal(s, forwardToCommand);

  bool leaked = false;
  int result = waitForCommand(suite, leaked);
  for (const auto& left : testing_env::endDescendants()) {
    if (!suite) continue;
    name(left, "still running after the tests");
    leaked = true;
  }
  if (leaked) {
    std::fputs("process_guard: the test run left processes behind (named above)\n", stderr);
    if (result == 0) result = 1;
  }
  return result;
}
