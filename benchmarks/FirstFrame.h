// Starts a program and measures the time to its first frame on the X display
// and its peak memory until then.
#pragma once

#include <string>

namespace bench {

struct StartupMeasure {
  double firstFrameMs = 0;  // from fork to the first drawing into a top-level window
  double peakMiB = 0;       // the process's peak resident memory until then
  bool ok = false;
};

// Runs the program with HOME in a fresh folder; kills it once it has drawn.
StartupMeasure measureStartup(const std::string& program);

}  // namespace bench
