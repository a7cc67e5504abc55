// The build folder's two loopback ports (tests/CMakeLists.txt:
// kalvento_loopback_ports), which the loopback build of the program asks
// when no test has given it ports of its own (testing/ServicePorts.h), as
// under scripts/screenshots and the benchmarks.
#pragma once

#if !defined(KALVENTO_LOOPBACK_DISCLAIMER_PORT) || !defined(KALVENTO_LOOPBACK_UPDATE_PORT)
#error "link kalvento_loopback_ports: it sets the build folder's loopback ports"
#endif

#define KALVENTO_LOOPBACK_TEXT(number) #number
#define KALVENTO_LOOPBACK_NUMBER(port) KALVENTO_LOOPBACK_TEXT(port)
#define KALVENTO_LOOPBACK_DISCLAIMER_BASE \
  "http://127.0.0.1:" KALVENTO_LOOPBACK_NUMBER(KALVENTO_LOOPBACK_DISCLAIMER_PORT)
#define KALVENTO_LOOPBACK_UPDATE_URL                                          \
  "http://127.0.0.1:" KALVENTO_LOOPBACK_NUMBER(KALVENTO_LOOPBACK_UPDATE_PORT) \
  "/updates/kalvento.plist"
