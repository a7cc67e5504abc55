#include "WarmUpSteps.h"

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "PreviewRound.h"
#include "ProcessMemory.h"
#include "StallMeter.h"
#include "testing/MainLoop.h"
#include "ui/web/HtmlViewer.h"
#include "ui/web/WebEngine.h"

namespace bench {
namespace {

// Long enough for a started process to finish its own start-up.
constexpr int kSettleMs = 1500;

// WebKit's load events, as numbered by WebKitLoadEvent.
constexpr int kLoadFinished = 3;

void onLoadChanged(GtkWidget*, int event, gpointer finished) {
  if (event == kLoadFinished) *static_cast<bool*>(finished) = true;
}

// Splits the tree's PSS into the program, WebKit's web processes and its
// network process; sandbox helpers (bwrap, xdg-dbus-proxy) count with the
// process they were started for, the web processes.
void takeMemory(StepCost& step) {
  for (const auto& [name, mib] : treePssByNameMiB(getpid())) {
    step.totalMiB += mib;
    if (name.rfind("WebKitNetwork", 0) == 0)
      step.networkMiB += mib;
    else if (name.rfind("WebKit", 0) == 0 || name == "bwrap" || name == "xdg-dbus-proxy")
      step.webMiB += mib;
    else
      step.programMiB += mib;
  }
}

// Runs one step: `start` on the main loop, then the loop until `done`.
StepCost runStep(const std::string& name, const std::function<void()>& start,
                 const std::function<bool()>& done) {
  StepCost step{name};
  StallMeter meter;
  const auto begin = Clock::now();
  start();
  const double startMs = msBetween(begin, Clock::now());
  if (!testing_env::waitUntil(done, 30000)) return {};
  step.doneMs = msBetween(begin, Clock::now());
  step.heldMs = std::max(startMs, meter.longestMs());
  testing_env::pumpFor(kSettleMs);
  takeMemory(step);
  return step;
}

}  // namespace

std::vector<StepCost> measureWarmUpSteps() {
  ui::HtmlViewer::setWarmUpEnabled(false);  // the steps are taken here, one by one
  if (!showMainWindow()) return {};

  std::vector<StepCost> steps;
  const auto always = [] { return true; };
  steps.push_back(runStep("window", [] {}, always));
  bool mapped = false;
  steps.push_back(runStep(
      "library mapped", [&] { ui::WebEngine::loadInBackground([&mapped] { mapped = true; }); },
      [&] { return mapped; }));
  const ui::WebEngine* engine = nullptr;
  steps.push_back(runStep("symbols", [&] { engine = ui::WebEngine::get(); }, always));
  if (!engine) return {};
  steps.push_back(runStep("context", [&] { engine->prepareContext(); }, always));
  GtkWidget* view = nullptr;
  steps.push_back(runStep("view", [&] { view = g_object_ref_sink(engine->newWebView()); }, always));
  bool blankShown = false;
  g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), &blankShown);
  steps.push_back(runStep(
      "web process", [&] { engine->loadUri(view, "about:blank"); }, [&] { return blankShown; }));
  for (const StepCost& step : steps)
    if (step.name.empty()) return {};
  return steps;
}

std::string toLines(const std::vector<StepCost>& steps) {
  std::ostringstream out;
  for (const StepCost& s : steps)
    out << s.heldMs << ' ' << s.doneMs << ' ' << s.programMiB << ' ' << s.webMiB << ' '
        << s.networkMiB << ' ' << s.totalMiB << ' ' << s.name << '\n';
  return out.str();
}

std::vector<StepCost> fromLines(const std::string& text) {
  std::vector<StepCost> steps;
  std::istringstream in(text);
  StepCost s;
  while (in >> s.heldMs >> s.doneMs >> s.programMiB >> s.webMiB >> s.networkMiB >> s.totalMiB &&
         std::getline(in >> std::ws, s.name))
    steps.push_back(s);
  return steps;
}

}  // namespace bench
