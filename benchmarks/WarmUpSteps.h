// What each piece of starting the web engine costs, in time and memory:
// the pieces run one at a time, with a pause between, in a fresh process
// whose main window is on screen and has not warmed anything itself.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct StepCost {
  std::string name;
  double heldMs = 0;  // the longest the step held the main loop
  double doneMs = 0;  // until the step was done (a worker or another process may finish it)
  // PSS after the step, settled: the program, its web and network
  // processes (with their sandbox helpers), and all together.
  double programMiB = 0, webMiB = 0, networkMiB = 0, totalMiB = 0;
};

// The steps in order, the first being the window alone; empty on failure.
std::vector<StepCost> measureWarmUpSteps();

// One line per step, for the pipe from the round's process.
std::string toLines(const std::vector<StepCost>& steps);
std::vector<StepCost> fromLines(const std::string& text);

}  // namespace bench
