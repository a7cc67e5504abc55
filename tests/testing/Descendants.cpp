/*
 * Finds and ends the processes below this one by scanning /proc for entries whose parent is this
 * process, after reaping children that have already exited. liveChildren reads each entry's stat
 * file for its state and parent, and names it by its command line or the kernel's name.
 * endDescendants repeats that scan every 20 ms. Each child seen for the first time gets SIGTERM
 * and is recorded, and once the grace time has passed, children already told get SIGKILL.
 * Grandchildren show up in the scan only after they are reparented here, which needs
 * becomeSubreaper.
 */
#include "testing/Descendants.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <thread>

namespace testing_env {
namespace {

using Clock = std::chrono::steady_clock;

// A file of /proc/PID, read with plain read(2): the process may end while it
// is read, and then the read fails (ESRCH) rather than the stream.
std::string readProcFile(pid_t pid, const char* file) {
  std::string content;
  const std::string path = "/proc/" + std::to_string(pid) + "/" + file;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // When the file cannot be opened, for example because the process is gone, the result is empty,
  // and readStat then finds no '(' and fails.
  if (fd < 0) return content;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(fd, buffer, sizeof buffer)) > 0) content.append(buffer, static_cast<size_t>(got));
  close(fd);
  return content;
}

// /proc/PID/stat: "PID (NAME) STATE PPID ...". The name may hold spaces and
// parentheses, so the fields after it are found from the last ')'.
bool readStat(pid_t pid, char& state, pid_t& parent, std::string& name) {
  const std::string stat = readProcFile(pid, "stat");
  const auto open = stat.find('('), close = stat.rfind(')');
  // Example: "12 (a) b) S 1" gives the name "a) b" and the rest " S 1".
  if (open == std::string::npos || close == std::string::npos || close < open) return false;
  name = stat.substr(open + 1, close - open - 1);
  std::istringstream rest(stat.substr(close + 1));
  // False when the state or the parent cannot be parsed, as in a truncated file.
  return static_cast<bool>(rest >> state >> parent);
}

std::string commandLine(pid_t pid, const std::string& fallback) {
  std::string line = readProcFile(pid, "cmdline");
  while (!line.empty() && line.back() == '\0') line.pop_back();
  std::replace(line.begin(), line.end(), '\0', ' ');
  return line.empty() ? fallback : line;
}

void reapZombies() {
  // WNOHANG: 0 while children still run and -1 when there are none; both end the loop.
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
}

}  // namespace

void becomeSubreaper() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

std::vector<ChildProcess> liveChildren() {
  reapZombies();
  std::vector<ChildProcess> children;
  const pid_t self = getpid();
  DIR* proc = opendir("/proc");
  if (!proc) return children;
  while (const dirent* entry = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    // Skips entries that are not wholly numeric, such as "self" or "12abc".
    if (pid <= 0 || *end != '\0') continue;
    char state = 0;
    pid_t parent = 0;
    std::string name;
    if (!readStat(static_cast<pid_t>(pid), state, parent, name)) continue;
    // Zombies and dead entries have already ended, so they are left out.
    if (parent != self || state == 'Z' || state == 'X') continue;
    children.push_back({static_cast<pid_t>(pid), commandLine(static_cast<pid_t>(pid), name)});
  }
  closedir(proc);
  return children;
}

std::vector<ChildProcess> endDescendants(std::chrono::milliseconds grace) {
  std::vector<ChildProcess> ended;
  std::set<pid_t> told;
  const auto killAfter = Clock::now() + grace;
  // The loop stops at the latest five seconds past the grace time, even if children remain.
  const auto giveUp = killAfter + std::chrono::seconds(5);
  while (Clock::now() < giveUp) {
    const auto children = liveChildren();
    if (children.empty()) break;
    const bool late = Clock::now() >= killAfter;
    for (const auto& child : children) {
      // insert succeeds only for a new pid, so each pid gets SIGTERM once and appears once in the
      // result.
      if (told.insert(child.pid).second) {
        ended.push_back(child);
        kill(child.pid, SIGTERM);
      } else if (late) {
        kill(child.pid, SIGKILL);
      }
    }
    // Gives children time to exit and their own children time to be reparented here before the
    // next scan.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Reaps whatever died after the last scan.
  reapZombies();
  return ended;
}

}  // namespace testing_env
