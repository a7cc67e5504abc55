// Runs the GLib main loop from a test until something has happened.
#pragma once

#include <functional>

namespace testing_env {

// Iterates the default main context until the condition holds or the time
// is up; returns the condition's last answer.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Iterates the default main context for at least the given time, and then
// until nothing is left ready to run (at most two seconds more): on a busy
// machine the time may pass before the process got to run what the test
// just set off, such as a handler the program put off to an idle turn.
void pumpFor(int milliseconds);

}  // namespace testing_env
