// Update settings shared by the main window and the update window.
#pragma once

#include <string>

namespace ModuleUpdater {

// The running program's version, "major.minor.bugfix".
extern std::string CurAppVersion;
// Address of the update manifest.
extern std::string AppUpdateURL;
// Set once the update window has opened in this run.
extern bool UpdateWindowShown;

// Sets CurAppVersion and AppUpdateURL from the build's values; calling it
// again writes the same values.
void InitUpdateValues();

}  // namespace ModuleUpdater
