/*
 * Builds the running version from the build's three version numbers, and returns the build's
 * manifest address.
 */
#include "update/UpdateSettings.h"

#include "BuildConfig.h"

namespace update {

std::string runningVersion() {
  return std::to_string(build::versionMajor) + "." + std::to_string(build::versionMinor) + "." +
         std::to_string(build::versionBugfix);
}

std::string manifestAddress() { return build::updateUrl; }

}  // namespace update
