#include "update/UpdateSettings.h"

#include "BuildConfig.h"

namespace update {

namespace {

std::string runningVersion() {
  return std::to_string(build::versionMajor) + "." + std::to_string(build::versionMinor) + "." +
         std::to_string(build::versionBugfix);
}

}  // namespace

// Set from the build's values at start, so the start-up check needs no call.
std::string CurAppVersion = runningVersion();
std::string AppUpdateURL = build::updateUrl;
bool UpdateWindowShown = false;

void InitUpdateValues() {
  CurAppVersion = runningVersion();
  AppUpdateURL = build::updateUrl;
}

}  // namespace update
