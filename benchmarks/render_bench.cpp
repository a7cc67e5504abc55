// Rendering the imprint, as on every keystroke: a typical record, and one
// field growing to 1 MB to show the cost stays linear in the text's length.
#include <benchmark/benchmark.h>

#include "imprint/Rendering.h"
#include "imprint/Templates.h"

namespace {

imprint::FieldTexts typicalRecord() {
  return {"Muster GmbH", "Erika",       "Mustermann",         "Heidestraße 17",
          "51147",       "Köln",        "Deutschland",        "+49 221 1234567",
          "erika@muster.example", "Beratung AG", "Hosting & Co. KG"};
}

void BM_RenderTypicalRecord(benchmark::State& state) {
  const auto fields = typicalRecord();
  const auto mode = state.range(0) ? imprint::RenderMode::Copy : imprint::RenderMode::Preview;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        imprint::renderImprint(imprint::ImprintLanguage::German, fields, mode));
}
BENCHMARK(BM_RenderTypicalRecord)->Arg(0)->Arg(1)->ArgName("copy");

void BM_RenderWithOneLongField(benchmark::State& state) {
  auto fields = typicalRecord();
  fields[imprint::Company] = std::string(state.range(0), 'x');
  fields[imprint::Email] = std::string(state.range(0) / 8, 'm') + "@example.org";
  for (auto _ : state)
    benchmark::DoNotOptimize(imprint::renderImprint(imprint::ImprintLanguage::English, fields,
                                                    imprint::RenderMode::Copy));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RenderWithOneLongField)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
