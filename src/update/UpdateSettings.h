// The update check's values as the build sets them: the running version and
// the manifest's address.
#pragma once

#include <string>

namespace update {

// The running program's version, "major.minor.bugfix".
std::string runningVersion();
// The address of the update manifest.
std::string manifestAddress();

// What the update check holds for the run (in the application's state).
struct UpdateState {
  std::string runningVersion = update::runningVersion();
  std::string manifestAddress = update::manifestAddress();
  // Set once the update window has opened in this run.
  bool windowShown = false;

  // Puts the version and the address back to the build's values, which they
  // hold from the start: the update window does so as it opens.
  void restoreBuildValues() {
    runningVersion = update::runningVersion();
    manifestAddress = update::manifestAddress();
  }
};

}  // namespace update
