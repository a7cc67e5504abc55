// The packager's addresses aimed at servers the tests start on 127.0.0.1.
#include "BuildConfig.h"
#include "testing/LoopbackPorts.h"

namespace build {
extern const char* const disclaimerServiceBase = KALVENTO_LOOPBACK_DISCLAIMER_BASE;
extern const char* const updateUrl = KALVENTO_LOOPBACK_UPDATE_URL;
}  // namespace build
