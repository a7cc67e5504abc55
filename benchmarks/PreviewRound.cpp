#include "PreviewRound.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <sstream>

#include "LoopbackPage.h"
#include "ProcessMemory.h"
#include "ui/Window1.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

bool runUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  auto context = Glib::MainContext::get_default();
  while (!done() && Clock::now() < end)
    if (!context->iteration(false)) usleep(500);
  return done();
}

// WebKit's load events, as numbered by WebKitLoadEvent.
constexpr int kLoadCommitted = 2, kLoadFinished = 3;

struct Watch {
  Clock::time_point click, committed, finished, painted;
  bool clicked = false, hasCommitted = false, hasFinished = false, hasPainted = false;
  GtkWidget* view = nullptr;

  static void loadChanged(GtkWidget*, int event, gpointer data) {
    auto* watch = static_cast<Watch*>(data);
    if (!watch->clicked) return;  // the warm-up's blank page
    if (event == kLoadCommitted && !watch->hasCommitted) {
      watch->committed = Clock::now();
      watch->hasCommitted = true;
    }
    if (event == kLoadFinished && !watch->hasFinished) {
      watch->finished = Clock::now();
      watch->hasFinished = true;
    }
  }

  // The web view, once the viewer holds one.
  void findView(Gtk::Box& viewer) {
    if (view) return;
    auto children = viewer.get_children();
    if (children.empty()) return;
    view = GTK_WIDGET(children.front()->gobj());
    g_signal_connect(view, "load-changed", G_CALLBACK(&Watch::loadChanged), this);
  }

  // Whether the middle of the view shows the page's colour on screen.
  bool pageOnScreen(Gtk::Window& window) const {
    if (!view || !gtk_widget_get_mapped(view)) return false;
    int x = 0, y = 0;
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
  static constexpr int kKeyEveryMs = 150, kKeys = 16;

  explicit Typist(Window1& window) : window_(window) {
    window.tfCompany.grab_focus();
    changed_ = window.tfCompany.signal_changed().connect([this] {
      if (pressedAt_ != Clock::time_point{})
        longestDelayMs_ = std::max(longestDelayMs_, msBetween(pressedAt_, Clock::now()));
      pressedAt_ = {};
    });
    start_ = Clock::now();
    timer_ = Glib::signal_timeout().connect([this] { return pressNext(); }, 1, Glib::PRIORITY_HIGH);
  }
  ~Typist() {
    timer_.disconnect();
    changed_.disconnect();
  }
  double longestDelayMs() const { return longestDelayMs_; }

 private:
  bool pressNext() {
    const auto planned = start_ + std::chrono::milliseconds(kKeyEveryMs * sent_);
    if (Clock::now() < planned) return true;
    pressedAt_ = planned;
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
      GdkEvent* event = gdk_event_new(type);
      event->key.window = GDK_WINDOW(g_object_ref(window_.get_window()->gobj()));
      event->key.keyval = GDK_KEY_a;
      event->key.send_event = true;
      event->key.time = GDK_CURRENT_TIME;
      gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(
                                      gdk_window_get_display(event->key.window))));
      gdk_event_put(event);
      gdk_event_free(event);
    }
    return ++sent_ < kKeys;
  }

  Window1& window_;
  Clock::time_point start_, pressedAt_;
  int sent_ = 0;
  double longestDelayMs_ = 0;
  sigc::connection timer_, changed_;
};

}  // namespace

PreviewFigures runPreviewRound(bool warm, bool typing, int clickAfterMs) {
  PreviewFigures figures;
  LoopbackPage page;
  if (!page.listening()) return figures;
  ui::HtmlViewer::setWarmUpEnabled(warm);
  Window1& window = Window1::instance();
  bool drawn = false;
  window.signal_draw().connect([&drawn](const Cairo::RefPtr<Cairo::Context>&) {
    drawn = true;
    return false;
  });
  window.show();
  if (!runUntil([&] { return drawn; }, 20000)) return figures;

  // How long a keystroke could wait: the main loop's longest gap between two
  // turns of a 5 ms high-priority timer until the click.
  auto lastTurn = Clock::now();
  double longestGap = 0;
  auto meter = Glib::signal_timeout().connect(
      [&] {
        const auto now = Clock::now();
        longestGap = std::max(longestGap, msBetween(lastTurn, now) - 5);
        lastTurn = now;
        return true;
      },
      5, Glib::PRIORITY_HIGH);
  const auto clickAt = Clock::now() + std::chrono::milliseconds(clickAfterMs);
  std::optional<Typist> typist;
  if (typing) typist.emplace(window);
  runUntil([&] { return Clock::now() >= clickAt; }, clickAfterMs + 1000);
  meter.disconnect();
  figures.longestStallMs = longestGap;
  if (typist) {
    figures.longestKeyDelayMs = typist->longestDelayMs();
    if (window.tfCompany.get_text().size() != Typist::kKeys) return figures;  // keys got lost
    typist.reset();
  }
  // A typing user may keep the warm-up waiting past the click.
  if (warm && !typing && !window.HTMLViewer1.isWarm()) return figures;
  if (page.requestCount() != 0) return figures;  // warming up must request nothing
  figures.pssBeforeMiB = treePssMiB(getpid());

  Watch watch;
  watch.findView(window.HTMLViewer1);
  watch.click = Clock::now();
  watch.clicked = true;
  window.TabPanel1.set_current_page(1);
  auto poll = Glib::signal_timeout().connect(
      [&] {
        watch.findView(window.HTMLViewer1);
        if (!watch.hasPainted && watch.pageOnScreen(window)) {
          watch.painted = Clock::now();
          watch.hasPainted = true;
        }
        return !watch.hasPainted;
      },
      4, Glib::PRIORITY_HIGH);
  const bool shown =
      runUntil([&] { return watch.hasPainted && watch.hasFinished && page.requestCount(); }, 20000);
  poll.disconnect();
  if (!shown) return figures;
  runUntil([] { return false; }, 500);
  figures.pssAfterMiB = treePssMiB(getpid());
  figures.requestMs = msBetween(watch.click, page.firstRequest());
  figures.committedMs = watch.hasCommitted ? msBetween(watch.click, watch.committed) : 0;
  figures.finishedMs = msBetween(watch.click, watch.finished);
  figures.paintedMs = msBetween(watch.click, watch.painted);
  figures.ok = true;
  return figures;
}

std::string PreviewFigures::line() const {
  std::ostringstream out;
  out << ok << ' ' << requestMs << ' ' << committedMs << ' ' << finishedMs << ' ' << paintedMs
      << ' ' << longestStallMs << ' ' << longestKeyDelayMs << ' ' << pssBeforeMiB << ' '
      << pssAfterMiB;
  return out.str();
}

PreviewFigures PreviewFigures::parse(const std::string& line) {
  PreviewFigures f;
  std::istringstream in(line);
  in >> f.ok >> f.requestMs >> f.committedMs >> f.finishedMs >> f.paintedMs >> f.longestStallMs >>
      f.longestKeyDelayMs >> f.pssBeforeMiB >> f.pssAfterMiB;
  if (!in) f.ok = false;
  return f;
}

}  // namespace bench
