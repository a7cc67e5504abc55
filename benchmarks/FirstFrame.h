// Starts a program and measures the time to its first frame on the X display
// and its peak memory until then.
#pragma once

#include <string>

namespace bench {

struct StartupMeasure {
  double firstFrameMs = 0;  // from fork to the first drawing into a top-level window
  double cpuMs = 0;         // the time its threads ran on a processor until then
  double peakMiB = 0;       // the process's peak resident memory until it was ended
  double idleMiB = 0;       // PSS of the program and its processes idleMs after start
  bool ok = false;
};

// Runs the program with HOME in a fresh folder; kills it once it has drawn,
// or, given idleMs, once it has sat that long after start untouched.
StartupMeasure measureStartup(const std::string& program, int idleMs = 0);

// The same; a start that drew before its window was watched (a busy machine)
// is not counted and made again, up to three times.
StartupMeasure measureCountedStartup(const std::string& program, int idleMs = 0);

}  // namespace bench
