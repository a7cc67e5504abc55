/*
 * Both helpers drive GLib's default main context by hand, one non-blocking iteration at a time,
 * and sleep a millisecond when nothing was dispatched so the loop does not spin.
 */
#include "testing/MainLoop.h"

#include <glib.h>

namespace testing_env {

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
  const gint64 deadline = g_get_monotonic_time() + gint64(timeoutMs) * 1000;
  while (!condition()) {
    // The condition is checked once more at the deadline, so a change made in the last iteration
    // still counts.
    if (g_get_monotonic_time() >= deadline) return condition();
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
  }
  return true;
}

void pumpFor(int milliseconds) {
  const gint64 deadline = g_get_monotonic_time() + gint64(milliseconds) * 1000;
  while (g_get_monotonic_time() < deadline)
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
  // A source that is always ready (a repeating idle) must not hold the test.
  const gint64 drainUntil = g_get_monotonic_time() + 2 * G_USEC_PER_SEC;
  // Stops after two seconds even if a source stays ready.
  while (g_main_context_pending(nullptr) && g_get_monotonic_time() < drainUntil)
    g_main_context_iteration(nullptr, FALSE);
}

}  // namespace testing_env
