// Saving the settings as leaving a contact field does (read the file again,
// set the twelve records, replace the file), against the baseline of
// rewriting the same file once, for a typical file and for hostile ones as
// large as the size cap lets a file be read (a larger one is never read).
#include <benchmark/benchmark.h>
#include <glib.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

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

void BM_RewriteFileOnce(benchmark::State& state) {
  prepare(state);
  const std::string path = EasyPrefs::prefFilePath();
  for (auto _ : state) {
    gchar* content = nullptr;
    gsize length = 0;
    g_file_get_contents(path.c_str(), &content, &length, nullptr);
    g_file_set_contents_full(path.c_str(), content, gssize(length), G_FILE_SET_CONTENTS_CONSISTENT,
                             0600, nullptr);
    g_free(content);
  }
  countBytes(state);
}

void BM_SaveSettings(benchmark::State& state) {
  prepare(state);
  prefs::Settings values = prefs::readSettings({});
  for (auto _ : state) {
    values.contact[imprint::City] = values.contact[imprint::City] == "Ulm" ? "Köln" : "Ulm";
    prefs::writeSettings(values);
  }
  countBytes(state);
}

void sizes(benchmark::internal::Benchmark* b) {
  // 500 KiB of line breaks are 1000 KiB once saved.
  b->Args({kTypical, 0})->Args({kLineBreaks, 500})->Args({kManyRecords, 1000});
  b->ArgNames({"content", "KiB"})->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_RewriteFileOnce)->Apply(sizes);
BENCHMARK(BM_SaveSettings)->Apply(sizes);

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
