// The two ports of 127.0.0.1 on which a loopback test serves the disclaimer
// service and the update manifest: its own for as long as the process runs,
// so that loopback tests run side by side. The loopback build of the
// program in this process, and every program of that build it starts, asks
// them (KALVENTO_LOOPBACK_PORT, testing/LoopbackBuildSettings.cpp).
#pragma once

#include <string>

namespace testing_env {

unsigned disclaimerPort();
unsigned updatePort();
// "http://127.0.0.1:PORT" of the disclaimer port.
std::string disclaimerBase();

}  // namespace testing_env
