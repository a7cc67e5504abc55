#include "platform/OsVersion.h"

namespace platform {

bool isMacOSVersion(int /*major*/, int /*minor*/, bool /*orLater*/) {
  // The program runs on Linux only, so no macOS version ever matches.
  return false;
}

}  // namespace platform
