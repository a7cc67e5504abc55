// Update settings shared by the main window and the update window.
#pragma once

#include <string>

namespace update {

// The running program's version, "major.minor.bugfix".
extern std::string CurAppVersion;
// Address of the update manifest.
extern std::string AppUpdateURL;
// Set once the update window has opened in this run.
extern bool UpdateWindowShown;

// Puts CurAppVersion and AppUpdateURL back to the build's values, which they
// hold from the start: the update window does so as it opens.
void InitUpdateValues();

}  // namespace update
