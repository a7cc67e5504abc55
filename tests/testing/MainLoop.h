// Runs the GLib main loop from a test until something has happened.
#pragma once

#include <functional>

namespace testing_env {

// Iterates the default main context until the condition holds or the time
// is up; returns the condition's last answer.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Iterates the default main context for the given time.
void pumpFor(int milliseconds);

}  // namespace testing_env
