#include "ui/HtmlViewer.h"

#include <utility>

#include "disclaimer/UnreachablePage.h"
#include "i18n/Language.h"
#include "ui/WebEngine.h"

namespace ui {
namespace {

bool warmUpEnabled = true;

// Loading this starts the view's web process without asking any server.
constexpr const char* kBlankPage = "about:blank";

// A warm-up step can hold the main loop for tens to hundreds of
// milliseconds, which a keystroke would wait out: each step waits until the
// user has not typed or clicked for this long.
constexpr gint64 kQuietInputUs = 400 * 1000;

}  // namespace

void HtmlViewer::setWarmUpEnabled(bool enabled) { warmUpEnabled = enabled; }

HtmlViewer::HtmlViewer() : Gtk::Box(Gtk::ORIENTATION_VERTICAL) {}

HtmlViewer::~HtmlViewer() {
  pendingStart_.disconnect();
  pendingWarmUp_.disconnect();
  inputWatch_.disconnect();
  if (webView_ && !gtk_widget_get_parent(webView_)) {  // warmed up, never shown
    gtk_widget_destroy(webView_);
    g_object_unref(webView_);
  }
}

void HtmlViewer::loadAddress(const std::string& address) {
  requested_ = address;
  loadRequested();
}

void HtmlViewer::loadRequested() {
  // The service hears from the program only once its page is on screen.
  if (webView_ && shown_ && !requested_.empty()) {
    unreachable_ = false;
    WebEngine::get()->loadUri(webView_, requested_.c_str());
  }
}

void HtmlViewer::retryIfUnreachable() {
  if (unreachable_) loadRequested();
}

// A load that was replaced by the next one, or that the preview's policy
// stopped, is no failure to show; every other (no connection, no name, no
// answer) shows a page of the program's own in place of WebKit's English
// error page.
bool HtmlViewer::loadFailed(const char* uri, const GError* error) {
  const std::string_view domain = error ? g_quark_to_string(error->domain) : "";
  constexpr int kCancelled = 302;  // WEBKIT_NETWORK_ERROR_CANCELLED
  if (domain == "WebKitPolicyError" ||
      (domain == "WebKitNetworkError" && error->code == kCancelled))
    return false;
  unreachable_ = true;
  WebEngine::get()->showPageInstead(webView_,
                                    disclaimer::unreachablePage(Language::langPreviewOfflineTitle(),
                                                                Language::langPreviewOfflineText()),
                                    uri);
  return true;
}

std::string HtmlViewer::shownAddress() const {
  return webView_ ? WebEngine::get()->shownUri(webView_) : std::string();
}

std::string HtmlViewer::shownTitle() const {
  return webView_ ? WebEngine::get()->shownTitle(webView_) : std::string();
}

bool HtmlViewer::hasFocus() const { return webView_ && gtk_widget_has_focus(webView_); }

void HtmlViewer::runEditCommand(const char* command) {
  if (webView_ && command) WebEngine::get()->executeEditingCommand(webView_, command);
}

void HtmlViewer::setTabNeighbours(Gtk::Widget& previous, Gtk::Widget& next) {
  tabPrevious_ = &previous;
  tabNext_ = &next;
}

bool HtmlViewer::leaveOnTab(const GdkEventKey* key) {
  const bool tab = key->keyval == GDK_KEY_Tab || key->keyval == GDK_KEY_KP_Tab ||
                   key->keyval == GDK_KEY_ISO_Left_Tab;
  if (!tab || !tabNext_) return false;
  const bool back = key->keyval == GDK_KEY_ISO_Left_Tab || (key->state & GDK_SHIFT_MASK);
  (back ? tabPrevious_ : tabNext_)->grab_focus();
  return true;
}

void HtmlViewer::warmUp() {
  if (!warmUpEnabled || webView_ || warmUpStage_ != Stage::Idle) return;
  warmUpStage_ = Stage::MapLibrary;
  if (auto* window = dynamic_cast<Gtk::Window*>(get_toplevel())) {
    inputWatch_ = window->signal_event().connect(
        [this](GdkEvent* event) {
          if (event->type == GDK_KEY_PRESS || event->type == GDK_BUTTON_PRESS)
            lastInputUs_ = g_get_monotonic_time();
          return false;
        },
        false);
  }
  scheduleWarmUpStep();
}

void HtmlViewer::scheduleWarmUpStep() {
  const gint64 quietFor = g_get_monotonic_time() - lastInputUs_;
  const int waitMs = quietFor >= kQuietInputUs ? 0 : int((kQuietInputUs - quietFor) / 1000) + 1;
  pendingWarmUp_ = Glib::signal_timeout().connect(sigc::mem_fun(*this, &HtmlViewer::warmUpStep),
                                                  waitMs, Glib::PRIORITY_LOW);
}

bool HtmlViewer::warmUpStep() {
  if (shown_) {  // the showing starts the engine itself
    inputWatch_.disconnect();
    return false;
  }
  if (g_get_monotonic_time() - lastInputUs_ < kQuietInputUs) {
    scheduleWarmUpStep();
    return false;
  }
  // One piece at a time, each while the user is not typing: mapping the
  // library on a worker thread; its symbols, the context and the view; the
  // view's web process.
  switch (warmUpStage_) {
    case Stage::MapLibrary:
      warmUpStage_ = Stage::CreateView;
      WebEngine::loadInBackground(sigc::mem_fun(*this, &HtmlViewer::scheduleWarmUpStep));
      return false;
    case Stage::CreateView:
      if (!WebEngine::get()) break;  // no web engine installed: nothing to warm
      createView();
      warmUpStage_ = Stage::StartProcess;
      scheduleWarmUpStep();
      return false;
    default:
      warmUpStage_ = Stage::Warm;
      WebEngine::get()->loadUri(webView_, kBlankPage);
      break;
  }
  inputWatch_.disconnect();
  return false;
}

void HtmlViewer::on_map() {
  Gtk::Box::on_map();
  const bool first = !std::exchange(shown_, true);
  if (webView_) {
    if (first) startEngine();  // warmed up: attaches the view and loads
    return;
  }
  // Not warmed up yet: the engine starts after the frame that first shows
  // the viewer.
  if (!pendingStart_.connected())
    pendingStart_ = Glib::signal_idle().connect(sigc::mem_fun(*this, &HtmlViewer::startOnShow));
}

bool HtmlViewer::startOnShow() {
  // Hidden again at once: the next showing starts it.
  if (get_mapped()) startEngine();
  return false;
}

void HtmlViewer::startEngine() {
  if (!WebEngine::get()) return;  // no web engine installed: the preview stays empty
  if (!webView_) createView();
  attachView();
  loadRequested();
}

void HtmlViewer::createView() {
  // Kept out of the window until the first showing, so that a hidden page
  // costs no size requests or drawing.
  webView_ = WebEngine::get()->newWebView();
  g_object_ref_sink(webView_);
  // Left by one Tab to the window's controls: the page would walk its own
  // links first, and find its way back out only at times.
  g_signal_connect(webView_, "key-press-event",
                   G_CALLBACK(+[](GtkWidget*, GdkEventKey* key, gpointer viewer) -> gboolean {
                     return static_cast<HtmlViewer*>(viewer)->leaveOnTab(key);
                   }),
                   this);
  g_signal_connect(
      webView_, "load-failed",
      G_CALLBACK(+[](GtkWidget*, int, const char* uri, GError* error, gpointer viewer) -> gboolean {
        return static_cast<HtmlViewer*>(viewer)->loadFailed(uri, error);
      }),
      this);
}

void HtmlViewer::attachView() {
  if (gtk_widget_get_parent(webView_)) return;
  gtk_box_pack_start(GTK_BOX(gobj()), webView_, TRUE, TRUE, 0);
  gtk_widget_show(webView_);
  g_object_unref(webView_);  // the box holds it now
}

}  // namespace ui
