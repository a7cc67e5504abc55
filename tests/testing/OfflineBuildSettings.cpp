// The window tests' build: the disclaimer page and the update manifest are
// asked for at a loopback port where nothing listens, so every request ends
// at once and nothing leaves the machine.
#include "BuildConfig.h"

namespace build {
extern const char* const disclaimerServiceBase = "http://127.0.0.1:1";
extern const char* const updateUrl = "http://127.0.0.1:1/updates/kalvento.plist";
}  // namespace build
