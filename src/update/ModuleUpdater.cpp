/*
 * Defines the shared update globals; InitUpdateValues fills the version text and manifest address
 * from build constants.
 */
#include "update/ModuleUpdater.h"

#include "BuildConfig.h"

namespace ModuleUpdater {

std::string CurAppVersion;
std::string AppUpdateURL;
bool UpdateWindowShown = false;

void InitUpdateValues() {
  CurAppVersion = std::to_string(build::versionMajor) + "." + std::to_string(build::versionMinor) +
                  "." + std::to_string(build::versionBugfix);
  AppUpdateURL = build::updateUrl;
}

}  // namespace ModuleUpdater
