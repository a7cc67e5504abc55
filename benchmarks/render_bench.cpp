// Rendering the imprint, as on every keystroke: a typical record, and one
// field growing to 1 MB to show the cost stays linear in the text's length.
// Each against the least any rendering costs, copying a text as long as
// what it makes, timed in turn in the same iterations, with their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "Figures.h"

#include "imprint/Rendering.h"
#include "imprint/Templates.h"

namespace {

// Times render() and a copy of what it made, in turn, `state`'s iterations
// long; the iteration's time is the rendering's.
template <typename Render>
void renderAgainstCopy(benchmark::State& state, Render render) {
  using Clock = std::chrono::steady_clock;
  const auto nsSince = [](Clock::time_point start) {
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
  };
  std::vector<double> renderNs, copyNs;
  for (auto _ : state) {
    const auto renderStart = Clock::now();
    std::string made = render();
    benchmark::DoNotOptimize(made);
    renderNs.push_back(nsSince(renderStart));
    const auto copyStart = Clock::now();
    std::string copy(made.data(), made.size());
    benchmark::DoNotOptimize(copy);
    copyNs.push_back(nsSince(copyStart));
    state.SetIterationTime(renderNs.back() / 1e9);
  }
  bench::reportAgainstBaseline(state, "render_ns", renderNs, "copy_ns", copyNs, "render_ratio");
}

imprint::FieldTexts typicalRecord() {
  return {"Muster GmbH", "Erika",       "Mustermann",         "Heidestraße 17",
          "51147",       "Köln",        "Deutschland",        "+49 221 1234567",
          "erika@muster.example", "Beratung AG", "Hosting & Co. KG"};
}

void BM_RenderTypicalRecord(benchmark::State& state) {
  const auto fields = typicalRecord();
  const auto mode = state.range(0) ? imprint::RenderMode::Copy : imprint::RenderMode::Preview;
  renderAgainstCopy(state, [&] {
    return imprint::renderImprint(imprint::ImprintLanguage::German, fields, mode);
  });
}
BENCHMARK(BM_RenderTypicalRecord)->Arg(0)->Arg(1)->ArgName("copy")->UseManualTime();

void BM_RenderWithOneLongField(benchmark::State& state) {
  auto fields = typicalRecord();
  fields[imprint::Company] = std::string(state.range(0), 'x');
  fields[imprint::Email] = std::string(state.range(0) / 8, 'm') + "@example.org";
  renderAgainstCopy(state, [&] {
    return imprint::renderImprint(imprint::ImprintLanguage::English, fields,
                                  imprint::RenderMode::Copy);
  });
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RenderWithOneLongField)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->UseManualTime()
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
