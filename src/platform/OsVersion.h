// Answers whether the system is macOS of at least the given version.
#pragma once

namespace platform {

// On Linux the answer is always false.
bool isMacOSVersion(int major, int minor, bool orLater);

}  // namespace platform
