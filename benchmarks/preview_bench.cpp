// The Disclaimer tab's first showing: tab click → page request at a loopback
// server, → WebKit's load events, → the page on screen, with the web engine
// warmed up after the first frame against the cold start when the tab is
// shown, in fresh processes launched alternately in the same run. Also the
// memory of the program and its web processes before and after.
#include <benchmark/benchmark.h>
#include <gtkmm.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "PreviewRound.h"

namespace {

// The user reads the window for a while before clicking the tab.
constexpr int kClickAfterMs = 3000;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Runs one round in a fresh process with a fresh HOME; its figures come back
// as one line on a pipe.
bench::PreviewFigures freshRound(const std::string& mode) {
  char folder[] = "/tmp/kalvento-bench-XXXXXX";
  const std::string home = mkdtemp(folder) ? folder : "/tmp";
  int out[2];
  if (pipe(out) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
    const std::string option = "--round=" + mode;
    execl("/proc/self/exe", "preview_bench", option.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[256];
  pollfd fd{out[0], POLLIN, 0};
  while (poll(&fd, 1, 60000) > 0) {
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, n);
  }
  close(out[0]);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  std::filesystem::remove_all(home);
  return bench::PreviewFigures::parse(text);
}

struct Series {
  std::vector<double> request, committed, finished, painted, stall, keyDelay, pssBefore, pssAfter;
  void add(const bench::PreviewFigures& f) {
    request.push_back(f.requestMs);
    committed.push_back(f.committedMs);
    finished.push_back(f.finishedMs);
    painted.push_back(f.paintedMs);
    stall.push_back(f.longestStallMs);
    keyDelay.push_back(f.longestKeyDelayMs);
    pssBefore.push_back(f.pssBeforeMiB);
    pssAfter.push_back(f.pssAfterMiB);
  }
  void reportTyping(benchmark::State& state, const std::string& name) const {
    state.counters[name + "_stall_ms"] = median(stall);
    state.counters[name + "_key_delay_ms"] = median(keyDelay);
    state.counters[name + "_key_delay_max_ms"] =
        *std::max_element(keyDelay.begin(), keyDelay.end());
  }
  void report(benchmark::State& state, const std::string& name) const {
    state.counters[name + "_request_ms"] = median(request);
    state.counters[name + "_committed_ms"] = median(committed);
    state.counters[name + "_finished_ms"] = median(finished);
    state.counters[name + "_painted_ms"] = median(painted);
    state.counters[name + "_stall_ms"] = median(stall);
    state.counters[name + "_pss_before_MiB"] = median(pssBefore);
    state.counters[name + "_pss_after_MiB"] = median(pssAfter);
  }
};

// On a desktop the accessibility bus already runs; in a bare session the
// first web process would wait for it to be started.
void startAccessibilityBus() {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!bus) return;
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.a11y.Bus", "/org/a11y/bus",
                                                "org.a11y.Bus", "GetAddress", nullptr, nullptr,
                                                G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, nullptr);
  if (reply) g_variant_unref(reply);
  g_object_unref(bus);
}

// Each iteration: the cold and the warmed start, then both again with the
// user typing from the first frame on.
void BM_DisclaimerTabFirstShow(benchmark::State& state) {
  startAccessibilityBus();
  Series cold, warm, coldTyping, warmTyping;
  for (auto _ : state) {
    const auto c = freshRound("cold");
    const auto w = freshRound("warm");
    const auto ct = freshRound("cold,typing");
    const auto wt = freshRound("warm,typing");
    if (!c.ok || !w.ok || !ct.ok || !wt.ok) {
      state.SkipWithError("a round did not show the page (DISPLAY set? port free?)");
      return;
    }
    state.SetIterationTime(w.paintedMs / 1000);
    cold.add(c);
    warm.add(w);
    coldTyping.add(ct);
    warmTyping.add(wt);
  }
  cold.report(state, "cold");
  warm.report(state, "warm");
  coldTyping.reportTyping(state, "cold_typing");
  warmTyping.reportTyping(state, "warm_typing");
}
BENCHMARK(BM_DisclaimerTabFirstShow)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strncmp(argv[1], "--round=", 8) == 0) {
    const std::string mode = argv[1] + 8;
    const bool warm = mode.rfind("warm", 0) == 0;
    const bool typing = mode.find(",typing") != std::string::npos;
    Gtk::Main kit;
    std::cout << bench::runPreviewRound(warm, typing, kClickAfterMs).line() << std::endl;
    _exit(0);  // the window and its web processes go with the process
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
