// The Disclaimer tab's first showing: tab click → page request at a loopback
// server, → WebKit's load events, → the page on screen, for a click without
// warning, after the user headed for the tab (pointer, keyboard focus) and
// with the engine warmed up for everyone after the first frame (as the
// program once did), in fresh processes launched in turn in the same run.
// Also the memory of the program and its web processes 10 s after start,
// before the click and after; what each step of starting the engine costs
// on its own; and the click without warning (mouse or keyboard) against a
// plain WebKitGTK window that makes its web view on the click
// (webkit_window), with the warned click, start-up and idle memory beside it.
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
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Figures.h"
#include "FirstFrame.h"
#include "PreviewRound.h"
#include "WarmUpSteps.h"

namespace {

using bench::median;

// The cache folder every round of the run shares, as a user's runs share
// theirs (the page's compiled address rules, the media framework's
// registry); empty with --fresh-cache, where each round has a cache of its
// own, as at a user's very first run.
std::string sharedCache;

// The second slowest of the values: the slow clicks are the ones users
// remember, and one outlier on a shared machine is not the program's.
double secondSlowest(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.size() < 2 ? 0 : values[values.size() - 2];
}

// Runs one round of the program (this benchmark itself unless named) in a
// fresh process with a fresh HOME; its figures come back as text on a pipe.
std::string freshRoundText(const std::string& mode, const char* program = "/proc/self/exe") {
  char folder[] = "/tmp/kalvento-bench-XXXXXX";
  const std::string home = mkdtemp(folder) ? folder : "/tmp";
  int out[2];
  if (pipe(out) != 0) return "";
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (sharedCache.empty() ? home + "/cache" : sharedCache).c_str(), 1);
    const std::string option = "--round=" + mode;
    execl(program, program, option.c_str(), static_cast<char*>(nullptr));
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
  return text;
}

bench::PreviewFigures freshRound(const std::string& mode) {
  return bench::PreviewFigures::parse(freshRoundText(mode));
}

struct Series {
  std::vector<double> request, committed, finished, painted, stall, keyDelay, pssStart, pssBefore,
      pssAfter;
  void add(const bench::PreviewFigures& f) {
    request.push_back(f.requestMs);
    committed.push_back(f.committedMs);
    finished.push_back(f.finishedMs);
    painted.push_back(f.paintedMs);
    stall.push_back(f.longestStallMs);
    keyDelay.push_back(f.longestKeyDelayMs);
    pssStart.push_back(f.pssStartMiB);
    pssBefore.push_back(f.pssBeforeMiB);
    pssAfter.push_back(f.pssAfterMiB);
  }
  void report(benchmark::State& state, const std::string& name, bool typing) const {
    state.counters[name + "_request_ms"] = median(request);
    state.counters[name + "_committed_ms"] = median(committed);
    state.counters[name + "_finished_ms"] = median(finished);
    state.counters[name + "_painted_ms"] = median(painted);
    state.counters[name + "_stall_ms"] = median(stall);
    state.counters[name + "_stall_max_ms"] = *std::max_element(stall.begin(), stall.end());
    state.counters[name + "_pss_10s_MiB"] = median(pssStart);
    state.counters[name + "_pss_before_MiB"] = median(pssBefore);
    state.counters[name + "_pss_after_MiB"] = median(pssAfter);
    if (!typing) return;
    state.counters[name + "_key_delay_ms"] = median(keyDelay);
    state.counters[name + "_key_delay_max_ms"] =
        *std::max_element(keyDelay.begin(), keyDelay.end());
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

// Each iteration: one fresh process per plan, in turn.
void BM_DisclaimerTabFirstShow(benchmark::State& state) {
  using bench::Lead;
  const bench::RoundPlan plans[] = {{Lead::None, false},    {Lead::Pointer, false},
                                    {Lead::Focus, false},   {Lead::WarmAtStart, false},
                                    {Lead::None, true},     {Lead::Pointer, true}};
  startAccessibilityBus();
  std::map<std::string, Series> series;
  for (auto _ : state) {
    for (const auto& plan : plans) {
      // The loopback port is shared with other test runs on the machine: a
      // round that found it taken, or heard their requests, runs again.
      auto figures = freshRound(plan.name());
      for (int again = 0; again < 2 && !figures.ok; ++again) figures = freshRound(plan.name());
      if (!figures.ok) {
        state.SkipWithError(("a " + plan.name() +
                             " round did not show the page (DISPLAY set? port free?)")
                                .c_str());
        return;
      }
      if (plan.lead == Lead::Pointer && !plan.typing)
        state.SetIterationTime(figures.paintedMs / 1000);
      series[plan.name()].add(figures);
    }
  }
  // Each lead against the engine warmed up for everyone at start, the
  // reference of this benchmark.
  const Series& atStart = series[bench::RoundPlan{Lead::WarmAtStart, false}.name()];
  for (const auto& plan : plans) {
    std::string name = plan.name();
    std::replace(name.begin(), name.end(), '-', '_');
    std::replace(name.begin(), name.end(), ',', '_');
    const Series& own = series[plan.name()];
    own.report(state, name, plan.typing);
    state.counters[name + "_request_ratio"] = median(own.request) / median(atStart.request);
    state.counters[name + "_painted_ratio"] = median(own.painted) / median(atStart.painted);
    state.counters[name + "_pss_10s_ratio"] = median(own.pssStart) / median(atStart.pssStart);
  }
}
BENCHMARK(BM_DisclaimerTabFirstShow)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// A round of the plain WebKitGTK window (webkit_window): from the tab's
// choice to the page's request, in ms; 0 when it failed.
double webKitWindowRound(const std::string& mode) {
  std::istringstream figures(freshRoundText(mode, WEBKIT_WINDOW_PROGRAM));
  int ok = 0;
  double requestMs = 0;
  return figures >> ok >> requestMs && ok ? requestMs : 0;
}

// Kalvento's Disclaimer tab chosen without warning, the mouse moved onto the
// tab and clicked at once or the keyboard's Ctrl+Page_Down, against a plain
// WebKitGTK window that makes its web view when its tab is chosen, in fresh
// processes alternating in each round. Kalvento is judged on its second
// slowest click, the plain window on its median. Beside them, from the same
// rounds: the warned click (the pointer resting on the tab), and Kalvento's
// start-up and memory 10 s after start against a plain gtkmm window.
void BM_UnwarnedClickAgainstWebKitWindow(benchmark::State& state) {
  using bench::Lead;
  using bench::TabChoice;
  constexpr int kIdleMs = 10000;
  startAccessibilityBus();
  // One unmeasured start of each warms the disk cache.
  bench::measureStartup(PLAIN_PROGRAM);
  bench::measureStartup(KALVENTO_PROGRAM);
  std::map<std::string, std::vector<double>> ms;
  std::vector<double> kalventoStartMs, plainStartMs, kalventoIdleMiB, plainIdleMiB;
  // The loopback port is shared with other runs on the machine: a round that
  // found it taken, or heard their requests, runs again a little later.
  const auto retried = [](auto round) {
    auto result = round();
    for (int again = 0; again < 8 && !result; ++again) {
      sleep(2);
      result = round();
    }
    return result;
  };
  for (auto _ : state) {
    for (TabChoice how : {TabChoice::Mouse, TabChoice::Keyboard}) {
      const std::string kind = how == TabChoice::Mouse ? "mouse" : "keyboard";
      const double plain = retried([&kind] { return webKitWindowRound(kind); });
      const double kalvento = retried([how] {
        const auto f = freshRound(bench::RoundPlan{Lead::None, false, how}.name());
        return f.ok ? f.requestMs : 0;
      });
      if (!plain || !kalvento) {
        state.SkipWithError(("a " + kind + " round made no request (DISPLAY set? port free?)").c_str());
        return;
      }
      ms["webkit_window_" + kind].push_back(plain);
      ms["kalvento_" + kind].push_back(kalvento);
      std::cerr << kind << " round: webkit_window " << plain << " ms, Kalvento " << kalvento
                << " ms\n";
      if (how == TabChoice::Mouse) state.SetIterationTime(kalvento / 1000);
    }
    const double warned = retried([] {
      const auto f = freshRound(bench::RoundPlan{Lead::Pointer}.name());
      return f.ok ? f.requestMs : 0;
    });
    const double warmWindow = retried([] { return webKitWindowRound("warm"); });
    const auto plain = bench::measureCountedStartup(PLAIN_PROGRAM, kIdleMs);
    const auto kalvento = bench::measureCountedStartup(KALVENTO_PROGRAM, kIdleMs);
    if (!warned || !warmWindow || !plain.ok || !kalvento.ok) {
      state.SkipWithError("a warned click or a start failed (DISPLAY set? port free?)");
      return;
    }
    ms["warned"].push_back(warned);
    ms["webkit_window_warm"].push_back(warmWindow);
    std::cerr << "warned click " << warned << " ms (warm webkit_window " << warmWindow
              << " ms); start " << kalvento.firstFrameMs << " ms (plain "
              << plain.firstFrameMs << "), 10 s after start " << kalvento.idleMiB << " MiB (plain "
              << plain.idleMiB << ")\n";
    plainStartMs.push_back(plain.firstFrameMs);
    kalventoStartMs.push_back(kalvento.firstFrameMs);
    plainIdleMiB.push_back(plain.idleMiB);
    kalventoIdleMiB.push_back(kalvento.idleMiB);
  }
  for (const std::string kind : {"mouse", "keyboard"}) {
    const double plain = median(ms["webkit_window_" + kind]);
    const double kalvento = secondSlowest(ms["kalvento_" + kind]);
    state.counters["webkit_window_" + kind + "_median_ms"] = plain;
    state.counters["kalvento_" + kind + "_2nd_slowest_ms"] = kalvento;
    state.counters[kind + "_ratio"] = kalvento / plain;
  }
  bench::reportAgainstBaseline(state, "kalvento_warned_ms", ms["warned"],
                               "webkit_window_warm_median_ms", ms["webkit_window_warm"],
                               "warned_ratio");
  bench::reportAgainstBaseline(state, "kalvento_idle_MiB", kalventoIdleMiB, "plain_idle_MiB",
                               plainIdleMiB, "idle_memory_ratio");
  bench::reportAgainstBaseline(state, "kalvento_start_ms", kalventoStartMs, "plain_start_ms",
                               plainStartMs, "start_ratio");
}
BENCHMARK(BM_UnwarnedClickAgainstWebKitWindow)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What each piece of starting the engine costs (bench::measureWarmUpSteps),
// medians of fresh processes.
void BM_WarmUpStepCosts(benchmark::State& state) {
  startAccessibilityBus();
  std::map<std::string, std::vector<bench::StepCost>> byName;
  std::vector<std::string> order;
  for (auto _ : state) {
    const auto steps = bench::fromLines(freshRoundText("steps"));
    if (steps.empty()) {
      state.SkipWithError("a step did not finish (DISPLAY set? web engine installed?)");
      return;
    }
    state.SetIterationTime(steps.back().doneMs / 1000);
    for (const auto& step : steps) {
      if (!byName.count(step.name)) order.push_back(step.name);
      byName[step.name].push_back(step);
    }
  }
  for (const std::string& name : order) {
    const auto& runs = byName[name];
    const auto medianOf = [&runs](double bench::StepCost::*field) {
      std::vector<double> values;
      for (const auto& run : runs) values.push_back(run.*field);
      return median(values);
    };
    std::string key = name;
    std::replace(key.begin(), key.end(), ' ', '_');
    state.counters[key + "_held_ms"] = medianOf(&bench::StepCost::heldMs);
    state.counters[key + "_done_ms"] = medianOf(&bench::StepCost::doneMs);
    state.counters[key + "_program_MiB"] = medianOf(&bench::StepCost::programMiB);
    state.counters[key + "_web_MiB"] = medianOf(&bench::StepCost::webMiB);
    state.counters[key + "_network_MiB"] = medianOf(&bench::StepCost::networkMiB);
    state.counters[key + "_total_MiB"] = medianOf(&bench::StepCost::totalMiB);
  }
}
BENCHMARK(BM_WarmUpStepCosts)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strncmp(argv[1], "--round=", 8) == 0) {
    const std::string mode = argv[1] + 8;
    if (mode == "steps") {
      Gtk::Main kit;
      std::cout << bench::toLines(bench::measureWarmUpSteps()) << std::flush;
      _exit(0);
    }
    bench::RoundPlan plan;
    if (!bench::RoundPlan::parse(mode, plan)) return 2;
    Gtk::Main kit;
    std::cout << bench::runPreviewRound(plan, bench::kChooseTabAfterMs).line() << std::endl;
    _exit(0);  // the window and its web processes go with the process
  }
  benchmark::Initialize(&argc, argv);
  const bool freshCache = argc > 1 && std::strcmp(argv[1], "--fresh-cache") == 0;
  char folder[] = "/tmp/kalvento-bench-cache-XXXXXX";
  if (!freshCache && mkdtemp(folder)) {
    sharedCache = folder;
    // A user's earlier run, which leaves the cache as later runs find it.
    freshRound(bench::RoundPlan{bench::Lead::Pointer}.name());
  }
  benchmark::RunSpecifiedBenchmarks();
  if (!sharedCache.empty()) std::filesystem::remove_all(sharedCache);
  return 0;
}
