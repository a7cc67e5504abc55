// Saving the settings as leaving a contact field does (read the file again,
// set the twelve records, replace the file), against the baseline of
// rewriting the same file once in the same iteration, with their ratio, for a typical file and for hostile ones as
// large as the size cap lets a file be read (a larger one is never read).
#include <benchmark/benchmark.h>
#include <glib.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Figures.h"

#include "prefs/EasyPrefs.h"
#include "prefs/StoredSettings.h"

namespace {

enum Content : int { kTypical, kLineBreaks, kManyRecords };

// The settings file's content for the benchmark's argument, about `bytes` long.
std::string contentOf(int kind, std::size_t bytes) {
  std::string content = "impCompany=Muster GmbH\nimpCity=Köln\n";
  if (kind == kLineBreaks) content.append(bytes, '\n');
  for (int i = 0; kind == kManyRecords && content.size() < bytes; ++i)
    content += "record" + std::to_string(i) + "=some value of a record\n";
  return content;
}

// Writes the file and saves once, so that both benchmarks work on the file as a save
// leaves it (a file of line breaks doubles once: each empty line becomes "=").
void prepare(benchmark::State& state) {
  const std::string content = contentOf(int(state.range(0)), std::size_t(state.range(1)) << 10);
  std::ofstream(EasyPrefs::prefFilePath(), std::ios::binary | std::ios::trunc) << content;
  prefs::writeSettings(prefs::readSettings({}));
}

void countBytes(benchmark::State& state) {
  const auto size = std::filesystem::file_size(EasyPrefs::prefFilePath());
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(size));
}

// Rewriting the file as it is: read it, replace it atomically.
void rewriteFileOnce(const std::string& path) {
  gchar* content = nullptr;
  gsize length = 0;
  g_file_get_contents(path.c_str(), &content, &length, nullptr);
  g_file_set_contents_full(path.c_str(), content, gssize(length), G_FILE_SET_CONTENTS_CONSISTENT,
                           0600, nullptr);
  g_free(content);
}

// Each iteration saves once and rewrites the file once, in turn, so that
// both meet the same machine; the iteration's time is the save's.
void BM_SaveAgainstRewritingOnce(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto msSince = [](Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  prepare(state);
  const std::string path = EasyPrefs::prefFilePath();
  prefs::Settings values = prefs::readSettings({});
  std::vector<double> saveMs, rewriteMs;
  for (auto _ : state) {
    values.contact[imprint::City] = values.contact[imprint::City] == "Ulm" ? "Köln" : "Ulm";
    const auto saveStart = Clock::now();
    prefs::writeSettings(values);
    saveMs.push_back(msSince(saveStart));
    const auto rewriteStart = Clock::now();
    rewriteFileOnce(path);
    rewriteMs.push_back(msSince(rewriteStart));
    state.SetIterationTime(saveMs.back() / 1000);
  }
  countBytes(state);
  bench::reportAgainstBaseline(state, "save_ms", saveMs, "rewrite_once_ms", rewriteMs,
                               "save_ratio");
}

void sizes(benchmark::internal::Benchmark* b) {
  // 500 KiB of line breaks are 1000 KiB once saved.
  b->Args({kTypical, 0})->Args({kLineBreaks, 500})->Args({kManyRecords, 1000});
  b->ArgNames({"content", "KiB"})->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_SaveAgainstRewritingOnce)->Apply(sizes)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  // The settings file lives in a temporary home, never the user's.
  char home[] = "/tmp/kalvento-bench-XXXXXX";
  if (!mkdtemp(home)) return 1;
  setenv("HOME", home, 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(home);
  return 0;
}
