/*
 * Puts work off until a window has drawn its first frame, with a one-second timeout as a fallback.
 * A shared PendingWork holds the work and both connections; whichever path fires first disconnects
 * both and runs the work.
 */
#include "ui/windowing/AfterFirstFrame.h"

#include <memory>

namespace ui {
namespace {

struct PendingWork {
  std::function<void()> work;
  sigc::connection drawn, fallback;
  void run() {
    drawn.disconnect();
    fallback.disconnect();
    // Clearing the work first makes any later call do nothing.
    if (auto once = std::exchange(work, nullptr)) once();
  }
};

}  // namespace

void runAfterFirstFrame(Gtk::Window& window, std::function<void()> work) {
  auto pending = std::make_shared<PendingWork>();
  pending->work = std::move(work);
  // Bound to the window: if it closes first, the work goes with it.
  pending->drawn = window.signal_draw().connect(
      [pending, &window](const Cairo::RefPtr<Cairo::Context>&) {
        pending->drawn.disconnect();
        // Runs on idle after this draw has finished, and is dropped if the window is destroyed
        // first.
        Glib::signal_idle().connect_once(sigc::track_obj([pending] { pending->run(); }, window));
        return false;
      },
      true);
  pending->fallback = Glib::signal_timeout().connect(
      sigc::track_obj(
          [pending] {
            pending->run();
            return false;
          },
          window),
      1000);
}

}  // namespace ui
