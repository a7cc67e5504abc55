/*
 * Times one round, from a fresh main window to the Disclaimer page on screen. showMainWindow waits
 * for the first frame. runPreviewRound then runs the planned lead and typing, checks that nothing
 * was requested or started too early, chooses the tab, and polls until WebKit has finished
 * loading, the loopback server has seen the request and the page's colour is on screen. Watch
 * keeps WebKit's load times and samples the pixel, Typist plays timed keys and keeps the longest
 * key delay, and a StallMeter watches the main loop. RoundPlan and PreviewFigures turn to and from
 * one line of text.
 */
#include "PreviewRound.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <sstream>

#include "LoopbackPage.h"
#include "ProcessMemory.h"
#include "StallMeter.h"
#include "testing/MainLoop.h"
#include "testing/UserInput.h"
#include "ui/windows/MainWindow.h"

namespace bench {
namespace {

// WebKit's load events, as numbered by WebKitLoadEvent.
constexpr int kLoadCommitted = 2, kLoadFinished = 3;

struct Watch {
  Clock::time_point click, committed, finished, painted;
  bool clicked = false, hasCommitted = false, hasFinished = false, hasPainted = false;
  GtkWidget* view = nullptr;

  static void loadChanged(GtkWidget*, int event, gpointer data) {
    auto* watch = static_cast<Watch*>(data);
    if (!watch->clicked) return;  // the warm-up's blank page
    // Only the first commit and the first finish after the click are kept; later events of the
    // same kind leave the times alone.
    if (event == kLoadCommitted && !watch->hasCommitted) {
      watch->committed = Clock::now();
      watch->hasCommitted = true;
    }
    if (event == kLoadFinished && !watch->hasFinished) {
      watch->finished = Clock::now();
      watch->hasFinished = true;
    }
  }

  // The web view, once the viewer holds one (its other child is the notice
  // shown in place of a page).
  void findView(ui::HtmlViewer& viewer) {
    // The view may not exist yet, so this is called again on every poll; once found, the signal is
    // connected just once.
    if (view) return;
    for (Gtk::Widget* child : viewer.get_children()) {
      if (child == &viewer.notice()) continue;
      view = GTK_WIDGET(child->gobj());
      g_signal_connect(view, "load-changed", G_CALLBACK(&Watch::loadChanged), this);
      return;
    }
  }

  // Whether the middle of the view shows the page's colour on screen.
  bool pageOnScreen(Gtk::Window& window) const {
    if (!view || !gtk_widget_get_mapped(view)) return false;
    int x = 0, y = 0;
    // The view's centre is translated into the window's coordinates, because the pixel is read
    // from the window's GdkWindow.
    gtk_widget_translate_coordinates(view, GTK_WIDGET(window.gobj()),
                                     gtk_widget_get_allocated_width(view) / 2,
                                     gtk_widget_get_allocated_height(view) / 2, &x, &y);
    GdkPixbuf* pixel = gdk_pixbuf_get_from_window(window.get_window()->gobj(), x, y, 1, 1);
    if (!pixel) return false;
    const guchar* rgb = gdk_pixbuf_get_pixels(pixel);
    const bool page = rgb[0] == LoopbackPage::kRed && rgb[1] == LoopbackPage::kGreen &&
                      rgb[2] == LoopbackPage::kBlue;
    g_object_unref(pixel);
    return page;
  }
};

// A user typing into the company field from the first frame on, one key
// every kKeyEveryMs; each key's delay runs from the moment it was pressed
// (its planned moment) to the field's change.
class Typist {
 public:
  // With these values, key n is due n×150 ms after start, so the last key (n = 15) is due at 2250
  // ms.
  static constexpr int kKeyEveryMs = 150, kKeys = 16;

  explicit Typist(MainWindow& window) : window_(window) {
    window.tfCompany.grab_focus();
    // Each delay is measured from the key's planned moment to the first change after it.
    // pressedAt_ is then cleared, so a change with no key pending is ignored.
    changed_ = window.tfCompany.signal_changed().connect([this] {
      if (pressedAt_ != Clock::time_point{})
        longestDelayMs_ = std::max(longestDelayMs_, msBetween(pressedAt_, Clock::now()));
      pressedAt_ = {};
    });
    start_ = Clock::now();
    // A 1 ms high-priority timer checks often whether the next key is due, so the planned moments
    // are kept closely.
    timer_ = Glib::signal_timeout().connect([this] { return pressNext(); }, 1, Glib::PRIORITY_HIGH);
  }
  ~Typist() {
    // Both lambdas capture this; disconnecting stops them from running after the Typist is gone.
    timer_.disconnect();
    changed_.disconnect();
  }
  double longestDelayMs() const { return longestDelayMs_; }
  // Until the last key's letter and a key's period after it.
  bool done() const {
    // After 16 keys and past 150×17 = 2550 ms from start, the last key has had a full period to
    // show its letter.
    return sent_ == kKeys && Clock::now() > start_ + std::chrono::milliseconds(kKeyEveryMs * (kKeys + 1));
  }

 private:
  bool pressNext() {
    const auto planned = start_ + std::chrono::milliseconds(kKeyEveryMs * sent_);
    if (Clock::now() < planned) return true;
    // The planned moment, not now, counts as the press, so a timer that fires late adds its
    // lateness to the key's delay.
    pressedAt_ = planned;
    testing_env::queueKeystroke(window_, GDK_KEY_a);
    // Returning false after the 16th key removes the timer.
    return ++sent_ < kKeys;
  }

  MainWindow& window_;
  Clock::time_point start_, pressedAt_;
  int sent_ = 0;
  double longestDelayMs_ = 0;
  sigc::connection timer_, changed_;
};

// The user heads for the Disclaimer tab.
void lead(MainWindow& window, Lead lead) {
  if (lead == Lead::Pointer)
    testing_env::movePointerOnto(*window.tabs.get_tab_label(*window.tabs.get_nth_page(1)));
  if (lead == Lead::Focus) {  // Shift+Tab from the first field
    window.tfCompany.grab_focus();
    testing_env::queueKeystroke(window, GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK);
  }
}

}  // namespace

MainWindow* showMainWindow() {
  testing_env::movePointerAway();  // where an earlier round may have left it on a tab
  // Static, so every call in this process reuses the same state.
  static ui::AppState state;  // the application's, as the program's App holds it
  MainWindow& window = MainWindow::instance(state);
  bool drawn = false;
  window.signal_draw().connect([&drawn](const Cairo::RefPtr<Cairo::Context>&) {
    drawn = true;
    return false;
  });
  window.show();
  // Returns nullptr if nothing was drawn within 20 s. Whether the window becomes active within 2 s
  // is not checked.
  if (!testing_env::waitUntil([&] { return drawn; }, 20000)) return nullptr;
  window.present();
  testing_env::waitUntil([&] { return window.is_active(); }, 2000);
  return &window;
}

PreviewFigures runPreviewRound(const RoundPlan& plan, int clickAfterMs) {
  using testing_env::waitUntil;
  const auto start = Clock::now();
  PreviewFigures figures;
  LoopbackPage page;
  if (!page.listening()) return figures;
  MainWindow* opened = showMainWindow();
  if (!opened) return figures;
  MainWindow& window = *opened;
  if (plan.lead == Lead::WarmAtStart) window.pagePreview.warmUp();

  // Built right after the first frame. It is reset before the lead, so the stall it reports covers
  // only the typing or the wait until the lead.
  std::optional<StallMeter> meter(std::in_place);
  std::optional<Typist> typist;
  if (plan.typing) {
    lead(window, plan.lead);
    typist.emplace(window);
    waitUntil([&] { return typist->done(); }, 20000);
    figures.longestKeyDelayMs = typist->longestDelayMs();
    figures.longestStallMs = meter->longestMs();
    // The field must hold exactly one letter per key; otherwise keys were lost and the round
    // fails.
    if (window.tfCompany.get_text().size() != Typist::kKeys) return figures;  // keys got lost
    typist.reset();
  }
  // With clickAfterMs = kChooseTabAfterMs = 10300, the lead starts 10000 ms after start and the
  // click comes at 10300 ms.
  const auto leadAt = start + std::chrono::milliseconds(clickAfterMs - kLeadMs);
  waitUntil([&] { return Clock::now() >= leadAt; }, clickAfterMs);
  if (!plan.typing) figures.longestStallMs = meter->longestMs();
  meter.reset();
  // Each early return leaves ok false, so the round does not count.
  if (page.requestCount() != 0) return figures;  // warming up must request nothing
  // Nobody has been near the tab: nothing of the engine may run.
  const bool warmedEarly = plan.lead == Lead::WarmAtStart || plan.typing;
  if (!warmedEarly && window.pagePreview.hasEngine()) return figures;
  figures.pssStartMiB = treePssMiB(getpid());
  // When typing, the lead was already given before the typing began.
  if (!plan.typing) lead(window, plan.lead);
  const auto clickAt = leadAt + std::chrono::milliseconds(kLeadMs);
  waitUntil([&] { return Clock::now() >= clickAt; }, kLeadMs + 1000);
  // An at-start warm-up must be complete by the click, or the round is dropped.
  if (plan.lead == Lead::WarmAtStart && !window.pagePreview.isWarm()) return figures;
  figures.pssBeforeMiB = treePssMiB(getpid());

  Watch watch;
  watch.findView(window.pagePreview);
  watch.click = Clock::now();
  watch.clicked = true;
  chooseTab(window.tabs, 1, plan.choice);
  // Samples the screen every 4 ms at high priority until the page's colour shows; returning false
  // stops the timer.
  auto poll = Glib::signal_timeout().connect(
      [&] {
        watch.findView(window.pagePreview);
        if (!watch.hasPainted && watch.pageOnScreen(window)) {
          watch.painted = Clock::now();
          watch.hasPainted = true;
        }
        return !watch.hasPainted;
      },
      4, Glib::PRIORITY_HIGH);
  const bool shown =
      waitUntil([&] { return watch.hasPainted && watch.hasFinished && page.requestCount(); }, 20000);
  poll.disconnect();
  if (!shown) return figures;
  // Gives the engine half a second to settle before the memory after the click is taken.
  testing_env::pumpFor(500);
  figures.pssAfterMiB = treePssMiB(getpid());
  figures.requestMs = msBetween(watch.click, page.firstRequest());
  // A commit that was never seen leaves committedMs at 0.
  figures.committedMs = watch.hasCommitted ? msBetween(watch.click, watch.committed) : 0;
  figures.finishedMs = msBetween(watch.click, watch.finished);
  figures.paintedMs = msBetween(watch.click, watch.painted);
  figures.ok = true;
  return figures;
}

std::string RoundPlan::name() const {
  // Indexed by the enum's order: None, WarmAtStart, Pointer, Focus. For example, {Pointer, true,
  // Keyboard} becomes "pointer,typing,keyboard".
  static const char* const leads[] = {"no-warning", "at-start", "pointer", "focus"};
  return std::string(leads[int(lead)]) + (typing ? ",typing" : "") +
         (choice == TabChoice::Keyboard ? ",keyboard" : "");
}

bool RoundPlan::parse(const std::string& name, RoundPlan& plan) {
  // Tries all 16 plans and keeps the one whose name matches. plan is left untouched when none
  // matches.
  for (Lead lead : {Lead::None, Lead::WarmAtStart, Lead::Pointer, Lead::Focus}) {
    for (bool typing : {false, true}) {
      for (TabChoice choice : {TabChoice::Mouse, TabChoice::Keyboard}) {
        if (RoundPlan{lead, typing, choice}.name() != name) continue;
        plan = {lead, typing, choice};
        return true;
      }
    }
  }
  return false;
}

std::string PreviewFigures::line() const {
  std::ostringstream out;
  // ok is written first, as 0 or 1, and the fields are separated by spaces, in the order parse
  // reads them.
  out << ok << ' ' << requestMs << ' ' << committedMs << ' ' << finishedMs << ' ' << paintedMs
      << ' ' << longestStallMs << ' ' << longestKeyDelayMs << ' ' << pssStartMiB << ' '
      << pssBeforeMiB << ' ' << pssAfterMiB;
  return out.str();
}

PreviewFigures PreviewFigures::parse(const std::string& line) {
  PreviewFigures f;
  std::istringstream in(line);
  in >> f.ok >> f.requestMs >> f.committedMs >> f.finishedMs >> f.paintedMs >> f.longestStallMs >>
      f.longestKeyDelayMs >> f.pssStartMiB >> f.pssBeforeMiB >> f.pssAfterMiB;
  // A short or malformed line marks the figures as not ok.
  if (!in) f.ok = false;
  return f;
}

}  // namespace bench
