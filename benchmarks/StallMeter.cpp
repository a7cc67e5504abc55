/*
 * The 5 ms high-priority timer records how late each turn came; turns 25 ms apart count as a 20 ms
 * stall.
 */
#include "StallMeter.h"

#include <algorithm>

namespace bench {

StallMeter::StallMeter() : lastTurn_(Clock::now()) {
  constexpr int kPeriodMs = 5;
  timer_ = Glib::signal_timeout().connect(
      [this] {
        const auto now = Clock::now();
        longestMs_ = std::max(longestMs_, msBetween(lastTurn_, now) - kPeriodMs);
        lastTurn_ = now;
        return true;
      },
      kPeriodMs, Glib::PRIORITY_HIGH);
}

}  // namespace bench
