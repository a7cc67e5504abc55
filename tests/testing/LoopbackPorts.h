// The fixed loopback ports of the test builds whose addresses point at a
// server the test starts (tests using them share the ctest resource lock
// "loopback_ports").
#pragma once

#define KALVENTO_LOOPBACK_DISCLAIMER_PORT 38017
#define KALVENTO_LOOPBACK_UPDATE_PORT 38018
#define KALVENTO_LOOPBACK_DISCLAIMER_BASE "http://127.0.0.1:38017"
#define KALVENTO_LOOPBACK_UPDATE_URL "http://127.0.0.1:38018/updates/kalvento.plist"
