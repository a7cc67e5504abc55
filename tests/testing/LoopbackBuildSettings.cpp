// The packager's addresses aimed at servers the tests start on 127.0.0.1:
// ports N and N + 1, N from KALVENTO_LOOPBACK_PORT where a loopback test
// passes its own (testing/ServicePorts.cpp), else the build folder's.
#include <cstdio>
#include <cstdlib>

#include "BuildConfig.h"
#include "testing/LoopbackPorts.h"

namespace {
char disclaimerBase[64] = KALVENTO_LOOPBACK_DISCLAIMER_BASE;
char updateAddress[96] = KALVENTO_LOOPBACK_UPDATE_URL;

// Before the program's static objects copy the addresses (the update
// address is one), after a loopback test has taken its ports (priority 101).
__attribute__((constructor(102))) void readPortFromEnvironment() {
  const char* given = std::getenv("KALVENTO_LOOPBACK_PORT");
  if (!given || !*given) return;
  char* end = nullptr;
  const long port = std::strtol(given, &end, 10);
  if (*end != '\0' || port < 1 || port > 65534) {
    std::fprintf(stderr, "KALVENTO_LOOPBACK_PORT is no port: %s\n", given);
    std::_Exit(2);
  }
  std::snprintf(disclaimerBase, sizeof disclaimerBase, "http://127.0.0.1:%ld", port);
  std::snprintf(updateAddress, sizeof updateAddress, "http://127.0.0.1:%ld/updates/kalvento.plist",
                port + 1);
}
}  // namespace

namespace build {
extern const char* const disclaimerServiceBase = disclaimerBase;
extern const char* const updateUrl = updateAddress;
}  // namespace build
