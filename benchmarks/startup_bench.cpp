// Start-up of Kalvento against a plain gtkmm window, launched alternately in
// the same run: time to the first frame, the processor time spent until then
// (steadier than the time on a machine that others share) and peak memory,
// with their ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "Figures.h"
#include "FirstFrame.h"

namespace {

void BM_StartupAgainstPlainWindow(benchmark::State& state) {
  // One unmeasured start of each warms the disk cache and the session bus.
  bench::measureStartup(PLAIN_PROGRAM);
  bench::measureStartup(KALVENTO_PROGRAM);
  std::vector<double> kalventoMs, plainMs, kalventoCpuMs, plainCpuMs, kalventoMiB, plainMiB;
  for (auto _ : state) {
    const auto plain = bench::measureCountedStartup(PLAIN_PROGRAM);
    const auto kalvento = bench::measureCountedStartup(KALVENTO_PROGRAM);
    if (!plain.ok || !kalvento.ok) {
      state.SkipWithError("a program drew no window (is DISPLAY set?)");
      return;
    }
    state.SetIterationTime(kalvento.firstFrameMs / 1000);
    kalventoMs.push_back(kalvento.firstFrameMs);
    plainMs.push_back(plain.firstFrameMs);
    kalventoCpuMs.push_back(kalvento.cpuMs);
    plainCpuMs.push_back(plain.cpuMs);
    kalventoMiB.push_back(kalvento.peakMiB);
    plainMiB.push_back(plain.peakMiB);
  }
  bench::reportAgainstBaseline(state, "kalvento_ms", kalventoMs, "plain_ms", plainMs, "time_ratio");
  bench::reportAgainstBaseline(state, "kalvento_cpu_ms", kalventoCpuMs, "plain_cpu_ms", plainCpuMs,
                               "cpu_ratio");
  bench::reportAgainstBaseline(state, "kalvento_MiB", kalventoMiB, "plain_MiB", plainMiB,
                               "memory_ratio");
}
BENCHMARK(BM_StartupAgainstPlainWindow)
    ->Iterations(11)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
