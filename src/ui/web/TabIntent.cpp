#include "ui/web/TabIntent.h"

#include <memory>
#include <utility>
#include <vector>

namespace ui {
namespace {

// The tab around its caption: GTK's default theme pads a tab by 12 pixels
// at the sides and about as much above and below.
constexpr int kTabPaddingPx = 12;

bool isAlt(guint keyval) { return keyval == GDK_KEY_Alt_L || keyval == GDK_KEY_Alt_R; }

bool duringKeyPress() {
  GdkEvent* event = gtk_get_current_event();
  const bool key = event && event->type == GDK_KEY_PRESS;
  if (event) gdk_event_free(event);
  return key;
}

class IntentWatch {
 public:
  IntentWatch(Gtk::Notebook& notebook, Gtk::Widget& page, std::function<void()> headingFor)
      : notebook_(notebook), page_(page), headingFor_(std::move(headingFor)) {}

  static void start(const std::shared_ptr<IntentWatch>& self) {
    Gtk::Notebook& notebook = self->notebook_;
    const auto bound = [&notebook](auto handler) { return sigc::track_obj(handler, notebook); };
    auto& c = self->connections_;
    // The pointer coming onto the tab strip may only report its entry.
    c.push_back(notebook.signal_enter_notify_event().connect(
        bound([self](GdkEventCrossing* entry) {
          self->pointerAt(entry->x_root, entry->y_root);
          return false;
        }),
        false));
    c.push_back(notebook.signal_motion_notify_event().connect(
        bound([self](GdkEventMotion* motion) {
          self->pointerAt(motion->x_root, motion->y_root);
          return false;
        }),
        false));
    c.push_back(notebook.signal_leave_notify_event().connect(
        bound([self](GdkEventCrossing*) {
          self->pointerOver_ = false;
          self->update();
          return false;
        }),
        false));
    // The window starts with the focus on the tab strip: only a focus the
    // user moves there with the keyboard (Tab, Shift+Tab) counts.
    c.push_back(notebook.property_has_focus().signal_changed().connect(bound([self] {
      self->focusOnTabs_ = self->notebook_.has_focus() && duringKeyPress();
      self->update();
    })));
    c.push_back(notebook.signal_switch_page().connect(
        bound([self](Gtk::Widget* shown, guint) {
          if (shown == &self->page_) self->stop();
        }),
        false));
    if (auto* window = dynamic_cast<Gtk::Window*>(notebook.get_toplevel())) {
      c.push_back(window->signal_event().connect(
          bound([self](GdkEvent* event) {
            self->watchAlt(event);
            return false;
          }),
          false));
    }
  }

 private:
  void pointerAt(double x, double y) {
    pointerOver_ = overTab(x, y);
    update();
  }

  // Whether the point (screen coordinates) lies on the page's tab.
  bool overTab(double x, double y) const {
    Gtk::Widget* caption = notebook_.get_tab_label(page_);
    if (!caption || !caption->get_mapped()) return false;
    int left = 0, top = 0;
    caption->get_window()->get_origin(left, top);
    const Gtk::Allocation a = caption->get_allocation();
    left += a.get_x() - kTabPaddingPx;
    top += a.get_y() - kTabPaddingPx;
    return x >= left && x < left + a.get_width() + 2 * kTabPaddingPx && y >= top &&
           y < top + a.get_height() + 2 * kTabPaddingPx;
  }

  bool pointerStillOverTab() const {
    Glib::RefPtr<Gdk::Seat> seat = notebook_.get_display()->get_default_seat();
    Glib::RefPtr<Gdk::Device> pointer = seat ? seat->get_pointer() : Glib::RefPtr<Gdk::Device>();
    if (!pointer) return pointerOver_;
    Glib::RefPtr<Gdk::Screen> screen;
    int x = 0, y = 0;
    pointer->get_position(screen, x, y);
    return overTab(x, y);
  }

  // Alt held alone; Alt with another key is a shortcut, and leaving the
  // window lets go of it.
  void watchAlt(const GdkEvent* event) {
    if (event->type == GDK_KEY_PRESS)
      altHeld_ = isAlt(event->key.keyval);
    else if (event->type == GDK_KEY_RELEASE && isAlt(event->key.keyval))
      altHeld_ = false;
    else if (event->type == GDK_FOCUS_CHANGE && !event->focus_change.in)
      altHeld_ = false;
    else
      return;
    update();
  }

  void update() {
    const bool sign = pointerOver_ || focusOnTabs_ || altHeld_;
    if (!sign) {
      dwell_.disconnect();
    } else if (!dwell_.connected()) {
      dwell_ = Glib::signal_timeout().connect(
          sigc::track_obj(
              [this] {
                // A leave that the busy program has not read yet would
                // count as a rest: the display knows where the pointer is.
                if (!focusOnTabs_ && !altHeld_ && !pointerStillOverTab()) {
                  pointerOver_ = false;
                  return false;
                }
                auto headingFor = std::move(headingFor_);
                stop();
                headingFor();
                return false;
              },
              notebook_),
          kTabIntentDwellMs);
    }
  }

  void stop() {
    dwell_.disconnect();
    // The handlers hold this watch: it goes with the last of them.
    for (auto& connection : std::exchange(connections_, {})) connection.disconnect();
  }

  Gtk::Notebook& notebook_;
  Gtk::Widget& page_;
  std::function<void()> headingFor_;
  bool pointerOver_ = false, focusOnTabs_ = false, altHeld_ = false;
  std::vector<sigc::connection> connections_;
  sigc::connection dwell_;
};

}  // namespace

void whenHeadingForTab(Gtk::Notebook& notebook, Gtk::Widget& page,
                       std::function<void()> headingFor) {
  IntentWatch::start(std::make_shared<IntentWatch>(notebook, page, std::move(headingFor)));
}

}  // namespace ui
