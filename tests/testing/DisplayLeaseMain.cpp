// display_lease COMMAND [ARG...]: runs the command on a display of the pool
// of scripts/run-tests that no other test holds (DisplayLease.h), held for
// as long as the command and whatever it starts run. Without a pool the
// command keeps DISPLAY. KALVENTO_DISPLAY_LEASED tells the command that it
// runs on its lease.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "testing/DisplayLease.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: display_lease COMMAND [ARG...]\n");
    return 2;
  }
  if (const auto display =
          testing_env::leaseDisplayFromPool(testing_env::LockHeldBy::AlsoWhatItStarts))
    setenv("DISPLAY", display->c_str(), 1);
  setenv("KALVENTO_DISPLAY_LEASED", "1", 1);
  execvp(argv[1], argv + 1);
  std::perror(argv[1]);
  return 127;
}
