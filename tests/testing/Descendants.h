// Ending what a test started: the processes it spawned, and whatever those
// spawned in turn (a session bus's activated services, a web engine's
// helpers), even where their parent has already gone.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace testing_env {

struct ChildProcess {
  pid_t pid = 0;
  std::string name;         // the command line, or the kernel's name for it
};

// Makes this process the subreaper of everything it starts: a process whose
// parent ends is handed to us instead of to init, so nothing can slip away.
void becomeSubreaper();

// The live children of this process; zombies are reaped on the way.
std::vector<ChildProcess> liveChildren();

// Ends every descendant of this process: SIGTERM first, SIGKILL to what is
// still alive after the grace time, until none is left (a dying child's own
// children come to us and are ended in turn). Returns what it had to end.
std::vector<ChildProcess> endDescendants(
    std::chrono::milliseconds grace = std::chrono::milliseconds(3000));

}  // namespace testing_env
