#include "platform/ShellRunner.h"

#include <glib.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {
namespace {

ShellHandler& currentHandler() {
  static ShellHandler handler;
  return handler;
}

// Runs in the child between fork and exec: its own process group lets a
// time-out end the shell together with everything the shell started.
void becomeGroupLeader(gpointer) { setpgid(0, 0); }

// One running "/bin/sh -c" child. Whatever happens, the destructor leaves no
// running child and no zombie behind.
class ShellChild {
 public:
  explicit ShellChild(const std::string& commandLine) {
    const char* argv[] = {"/bin/sh", "-c", commandLine.c_str(), nullptr};
    const auto flags =
        static_cast<GSpawnFlags>(G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_STDIN_FROM_DEV_NULL);
    GError* error = nullptr;
    started_ = g_spawn_async_with_pipes(nullptr, const_cast<char**>(argv), nullptr, flags,
                                        becomeGroupLeader, nullptr, &pid_, nullptr, &fds_[0],
                                        &fds_[1], &error);
    g_clear_error(&error);
  }

  ~ShellChild() {
    closePipes();
    if (started_ && !reaped_) {
      killGroup();
      reap(true);
    }
    if (started_) g_spawn_close_pid(pid_);
  }

  ShellChild(const ShellChild&) = delete;
  ShellChild& operator=(const ShellChild&) = delete;

  bool started() const { return started_; }

  // Collects stdout and stderr in the order they arrive until both are
  // closed or the deadline (0: none) has passed. False on time-out.
  bool readAll(std::string& output, gint64 deadline) {
    while (fds_[0] >= 0 || fds_[1] >= 0) {
      int waitMs = -1;
      if (deadline != 0) {
        const gint64 left = deadline - g_get_monotonic_time();
        if (left <= 0) return false;
        waitMs = static_cast<int>((left + 999) / 1000);
      }
      pollfd polled[2];
      int count = 0;
      int* owners[2];
      for (int& fd : fds_) {
        if (fd < 0) continue;
        polled[count] = {fd, POLLIN, 0};
        owners[count++] = &fd;
      }
      const int ready = poll(polled, count, waitMs);
      if (ready < 0 && errno != EINTR) return true;  // Cannot wait any more: keep what came.
      if (ready <= 0) continue;
      for (int i = 0; i < count; ++i)
        if (polled[i].revents != 0) readChunk(*owners[i], output);
    }
    return true;
  }

  // Waits for the child's end, no longer than the deadline (0: none).
  bool waitForExit(gint64 deadline) {
    if (deadline == 0) return reap(true);
    while (!reap(false)) {
      if (g_get_monotonic_time() >= deadline) return false;
      g_usleep(2000);
    }
    return true;
  }

 private:
  void readChunk(int& fd, std::string& output) {
    char buffer[4096];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      output.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      close(fd);
      fd = -1;
    }
  }

  void closePipes() {
    for (int& fd : fds_) {
      if (fd >= 0) close(fd);
      fd = -1;
    }
  }

  void killGroup() {
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);  // In case the child had not yet made its own group.
  }

  bool reap(bool block) {
    if (reaped_) return true;
    int status = 0;
    pid_t result;
    do {
      result = waitpid(pid_, &status, block ? 0 : WNOHANG);
    } while (result < 0 && errno == EINTR);
    // An error (the child is gone already) also means there is nothing to reap.
    if (result != 0) reaped_ = true;
    return reaped_;
  }

  GPid pid_ = 0;
  int fds_[2] = {-1, -1};
  bool started_ = false;
  bool reaped_ = false;
};

std::string runWithShell(const std::string& commandLine, int timeoutMs) {
  std::string output;
  ShellChild child(commandLine);
  if (!child.started()) return output;
  const gint64 deadline =
      timeoutMs > 0 ? g_get_monotonic_time() + static_cast<gint64>(timeoutMs) * 1000 : 0;
  if (child.readAll(output, deadline)) child.waitForExit(deadline);
  // Past the deadline the destructor kills the child's whole process group.
  return output;
}

}  // namespace

std::string runShellCommand(const std::string& commandLine, int timeoutMs) {
  try {
    if (const ShellHandler& handler = currentHandler()) return handler(commandLine, timeoutMs);
    return runWithShell(commandLine, timeoutMs);
  } catch (...) {
    return {};
  }
}

void setShellHandler(ShellHandler handler) { currentHandler() = std::move(handler); }

}  // namespace platform
