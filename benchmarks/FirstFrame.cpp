#include "FirstFrame.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "ProcessMemory.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

pid_t startProgram(const std::string& program, const std::string& home) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// The time the process's threads have run on a processor (the kernel's
// schedstat, in ns; a thread already ended is not counted): on a shared
// machine it counts what the program did, not how long it waited for the
// others.
double cpuMsOf(pid_t pid) {
  double ns = 0;
  std::error_code error;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double running = 0;
    if (schedstat >> running) ns += running;
  }
  return ns / 1e6;
}

// Windows come and go while the program starts; watching one that is already
// gone is no reason to stop.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

StartupMeasure measureStartup(const std::string& program, int idleMs) {
  StartupMeasure result;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return result;
  XSetErrorHandler(ignoreXErrors);
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    XCloseDisplay(display);
    return result;
  }
  const Window root = DefaultRootWindow(display);
  // The pointer off every window, where a round may have left it on a tab
  // (the main window would warm its page preview up for it).
  XWarpPointer(display, None, root, 0, 0, 0, 0, DisplayWidth(display, DefaultScreen(display)) - 1,
               DisplayHeight(display, DefaultScreen(display)) - 1);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  char folder[] = "/tmp/kalvento-bench-XXXXXX";
  const std::string home = mkdtemp(folder) ? folder : "/tmp";
  const auto start = Clock::now();
  const pid_t pid = startProgram(program, home);

  // Every new top-level window is watched for drawing; the first drawing
  // into one of them is the program's first frame.
  while (!result.ok && millisecondsSince(start) < 20000) {
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    if (!XPending(display)) poll(&fd, 1, 20);
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
        XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
      } else if (event.type == damageEvent + XDamageNotify) {
        result.firstFrameMs = millisecondsSince(start);
        result.cpuMs = cpuMsOf(pid);
        result.ok = true;
        break;
      }
    }
  }
  if (result.ok && idleMs > 0) {
    const double leftMs = idleMs - millisecondsSince(start);
    if (leftMs > 0) usleep(static_cast<useconds_t>(leftMs * 1000));
    result.idleMiB = treePssMiB(pid);
  }
  kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  result.peakMiB = usage.ru_maxrss / 1024.0;
  XCloseDisplay(display);
  std::filesystem::remove_all(home);
  return result;
}

StartupMeasure measureCountedStartup(const std::string& program, int idleMs) {
  StartupMeasure result;
  for (int attempt = 0; attempt < 3 && !result.ok; ++attempt)
    result = measureStartup(program, idleMs);
  return result;
}

}  // namespace bench
