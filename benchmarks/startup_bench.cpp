// Start-up of Kalvento against a plain gtkmm window, launched alternately in
// the same run: time to the first frame and peak memory, with their ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "FirstFrame.h"

namespace {

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// On a busy machine a program may draw before the benchmark has started to
// watch its new window; such a start is not counted and made again.
bench::StartupMeasure measureCounted(const char* program) {
  bench::StartupMeasure result;
  for (int attempt = 0; attempt < 3 && !result.ok; ++attempt)
    result = bench::measureStartup(program);
  return result;
}

void BM_StartupAgainstPlainWindow(benchmark::State& state) {
  // One unmeasured start of each warms the disk cache and the session bus.
  bench::measureStartup(PLAIN_PROGRAM);
  bench::measureStartup(KALVENTO_PROGRAM);
  std::vector<double> kalventoMs, plainMs, kalventoMiB, plainMiB;
  for (auto _ : state) {
    const auto plain = measureCounted(PLAIN_PROGRAM);
    const auto kalvento = measureCounted(KALVENTO_PROGRAM);
    if (!plain.ok || !kalvento.ok) {
      state.SkipWithError("a program drew no window (is DISPLAY set?)");
      return;
    }
    state.SetIterationTime(kalvento.firstFrameMs / 1000);
    kalventoMs.push_back(kalvento.firstFrameMs);
    plainMs.push_back(plain.firstFrameMs);
    kalventoMiB.push_back(kalvento.peakMiB);
    plainMiB.push_back(plain.peakMiB);
  }
  state.counters["kalvento_ms"] = median(kalventoMs);
  state.counters["plain_ms"] = median(plainMs);
  state.counters["time_ratio"] = median(kalventoMs) / median(plainMs);
  state.counters["kalvento_MiB"] = median(kalventoMiB);
  state.counters["plain_MiB"] = median(plainMiB);
  state.counters["memory_ratio"] = median(kalventoMiB) / median(plainMiB);
}
BENCHMARK(BM_StartupAgainstPlainWindow)
    ->Iterations(11)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
