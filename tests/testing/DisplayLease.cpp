/*
 * Leases a display from the test pool by taking a non-blocking exclusive flock on one of the
 * pool's "display" files, keeping the descriptor open, and reading the display number from that
 * file.
 */
#include "testing/DisplayLease.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace testing_env {

bool holdLock(const std::filesystem::path& file, int operation, LockHeldBy holders) {
  // Without O_CLOEXEC the descriptor survives exec, so a program exec'd in this process's place
  // keeps holding the lock.
  const int flags = O_RDONLY | (holders == LockHeldBy::ThisProcess ? O_CLOEXEC : 0);
  const int fd = open(file.c_str(), flags);
  if (fd < 0) return false;
  if (flock(fd, operation) == 0) return true;  // the descriptor stays open: the lock stays
  close(fd);
  return false;
}

std::optional<std::string> leaseDisplayFromPool(LockHeldBy holders) {
  const char* pool = std::getenv("KALVENTO_DISPLAY_POOL");
  if (!pool || !*pool) return std::nullopt;
  for (;;) {
    std::error_code error;
    for (const auto& server : std::filesystem::directory_iterator(pool, error)) {
      if (server.path().filename().string().rfind("display", 0) != 0) continue;
      if (!holdLock(server.path(), LOCK_EX | LOCK_NB, holders)) continue;
      std::ifstream file(server.path());
      std::string number;
      file >> number;
      // A file holding "7" gives ":7".
      return ":" + number;
    }
    // The error is set when the pool folder cannot be read; while every display is held, the loop
    // retries every 100 ms without end.
    if (error) return std::nullopt;  // the run that started the pool has ended
    usleep(100000);
  }
}

}  // namespace testing_env
