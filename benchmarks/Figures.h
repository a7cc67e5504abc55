// Figures of several rounds, and the program's against a baseline measured
// in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// The medians of both, under their names, and their ratio (program over
// baseline) under ratioName.
inline void reportAgainstBaseline(benchmark::State& state, const std::string& programName,
                                  const std::vector<double>& program,
                                  const std::string& baselineName,
                                  const std::vector<double>& baseline,
                                  const std::string& ratioName) {
  state.counters[programName] = median(program);
  state.counters[baselineName] = median(baseline);
  state.counters[ratioName] = median(program) / median(baseline);
}

}  // namespace bench
