// The baseline of the page preview's cold start: a plain WebKitGTK window
// (the library linked, nothing else prepared) that makes its web view when
// its second tab is first shown, as a program does that keeps no web engine
// running for a user who may never open that tab.
//
//   webkit_window [ADDRESS]           shows the window; its second tab loads ADDRESS
//   webkit_window --round=mouse|keyboard|warm
//       one measured round: the window on screen, the tab chosen without
//       warning as long after start as preview_bench chooses Kalvento's,
//       prints "1 MS" (MS from the choice to the page's request at the
//       loopback server) or "0" when no request came. "warm" makes the web
//       view and its web process (on about:blank) right after the first
//       frame and clicks the tab with the mouse: the reference of a warned
//       click, an engine that was ready before the user came.
#include <gtkmm.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <cstring>
#include <iostream>
#include <string>

#include "LoopbackPage.h"
#include "PreviewRound.h"
#include "RealInput.h"
#include "testing/LoopbackPorts.h"
#include "testing/MainLoop.h"
#include "testing/UserInput.h"

namespace {

class WebKitWindow : public Gtk::Window {
 public:
  explicit WebKitWindow(std::string address) : address_(std::move(address)) {
    set_title("WebKit window");
    set_default_size(680, 900);
    auto* first = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
    first->pack_start(*Gtk::make_managed<Gtk::Entry>(), Gtk::PACK_SHRINK);
    notebook_.append_page(*first, "Imprint");
    notebook_.append_page(page_, "Disclaimer");
    notebook_.signal_switch_page().connect([this](Gtk::Widget* shown, guint) {
      if (shown != &page_ || loaded_) return;
      makeView();
      loaded_ = true;
      webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view_), address_.c_str());
    });
    add(notebook_);
    show_all_children();
  }
  Gtk::Notebook& notebook() { return notebook_; }

  // The view and its web process, on an empty page, before the tab is chosen.
  void warmUp() {
    makeView();
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view_), "about:blank");
  }
  bool warm() const {
    return view_ && !webkit_web_view_is_loading(WEBKIT_WEB_VIEW(view_)) &&
           webkit_web_view_get_uri(WEBKIT_WEB_VIEW(view_));
  }

 private:
  void makeView() {
    if (view_) return;
    view_ = webkit_web_view_new();
    gtk_box_pack_start(GTK_BOX(page_.gobj()), view_, TRUE, TRUE, 0);
    gtk_widget_show(view_);
  }

  std::string address_;
  Gtk::Notebook notebook_;
  Gtk::Box page_{Gtk::ORIENTATION_VERTICAL};
  GtkWidget* view_ = nullptr;
  bool loaded_ = false;
};

std::string loopbackAddress() {
  return "http://127.0.0.1:" + std::to_string(KALVENTO_LOOPBACK_DISCLAIMER_PORT) +
         "/disclaimer.htm?farbe=FFFFFF/000000/0000A0/008040";
}

int measuredRound(bench::TabChoice how, bool warm) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  bench::LoopbackPage page;
  if (!page.listening()) return 1;
  testing_env::movePointerAway();  // where an earlier round may have left it
  WebKitWindow window(loopbackAddress());
  bool drawn = false;
  window.signal_draw().connect([&drawn](const Cairo::RefPtr<Cairo::Context>&) {
    drawn = true;
    return false;
  });
  window.show();
  if (!testing_env::waitUntil([&] { return drawn; }, 20000)) return 1;
  window.present();
  testing_env::waitUntil([&] { return window.is_active(); }, 2000);
  if (warm) {
    window.warmUp();
    if (!testing_env::waitUntil([&] { return window.warm(); }, 20000)) return 1;
  }
  testing_env::waitUntil(
      [&] { return Clock::now() >= start + std::chrono::milliseconds(bench::kChooseTabAfterMs); },
      bench::kChooseTabAfterMs);
  // A request before the choice came from another program on the port.
  if (page.requestCount() != 0) {
    std::cout << "0" << std::endl;
    return 0;
  }
  const auto chosen = Clock::now();
  bench::chooseTab(window.notebook(), 1, how);
  if (!testing_env::waitUntil([&] { return page.requestCount() > 0; }, 20000)) {
    std::cout << "0" << std::endl;
    return 0;
  }
  std::cout << "1 "
            << std::chrono::duration<double, std::milli>(page.firstRequest() - chosen).count()
            << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strncmp(argv[1], "--round=", 8) == 0) {
    Gtk::Main kit;
    const char* mode = argv[1] + 8;
    const int result = measuredRound(
        std::strcmp(mode, "keyboard") == 0 ? bench::TabChoice::Keyboard : bench::TabChoice::Mouse,
        std::strcmp(mode, "warm") == 0);
    _exit(result);  // the window and its web processes go with the process
  }
  Gtk::Main kit(argc, argv);
  WebKitWindow window(argc > 1 ? argv[1] : loopbackAddress());
  Gtk::Main::run(window);
  return 0;
}
