// How long a keystroke could wait: the main loop's longest gap between two
// turns of a 5 ms high-priority timer, from construction on.
#pragma once

#include <glibmm.h>

#include <chrono>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double msBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

class StallMeter {
 public:
  StallMeter();
  ~StallMeter() { timer_.disconnect(); }
  double longestMs() const { return longestMs_; }

 private:
  Clock::time_point lastTurn_;
  double longestMs_ = 0;
  sigc::connection timer_;
};

}  // namespace bench
