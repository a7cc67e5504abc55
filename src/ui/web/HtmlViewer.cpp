#include "ui/web/HtmlViewer.h"

#include <utility>

#include "i18n/Language.h"
#include "ui/web/WebEngine.h"

namespace ui {
namespace {

bool warmUpEnabled = true;

// Loading this starts the view's web process without asking any server.
constexpr const char* kBlankPage = "about:blank";

// A warm-up step can hold the main loop for tens to hundreds of
// milliseconds, which a keystroke would wait out: each step waits until the
// user has not typed or clicked for this long.
constexpr gint64 kQuietInputUs = 400 * 1000;

// Whether the event is the user typing or clicking. Modifier keys (Alt held
// for the tabs' access keys) and Tab (moving the focus, to the tab strip
// among others) type nothing: the warm-up need not wait for them.
bool isTypingOrClicking(const GdkEvent* event) {
  if (event->type == GDK_BUTTON_PRESS) return true;
  if (event->type != GDK_KEY_PRESS) return false;
  const GdkEventKey& key = event->key;
  return !key.is_modifier && key.keyval != GDK_KEY_Tab && key.keyval != GDK_KEY_ISO_Left_Tab;
}

}  // namespace

void HtmlViewer::setWarmUpEnabled(bool enabled) { warmUpEnabled = enabled; }

HtmlViewer::HtmlViewer() : Gtk::Box(Gtk::ORIENTATION_VERTICAL) {
  // The typing is watched from the start: a warm-up that begins while the
  // user types must wait for the pause too.
  signal_hierarchy_changed().connect([this](Gtk::Widget*) { watchInput(); });
  pack_end(notice_, Gtk::PACK_EXPAND_WIDGET);
  notice_.set_no_show_all(true);
  notice_.signal_try_again().connect([this] { loadRequested(); });
  // Tab reaches the notice's button, never the page itself.
  set_focus_chain({&notice_});
}

void HtmlViewer::watchInput() {
  auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
  if (!window || inputWatch_.connected() || isWarm() || shown_) return;
  inputWatch_ = window->signal_event().connect(
      [this](GdkEvent* event) {
        if (isTypingOrClicking(event)) lastInputUs_ = g_get_monotonic_time();
        return false;
      },
      false);
}

HtmlViewer::~HtmlViewer() {
  pendingWarmUp_.disconnect();
  inputWatch_.disconnect();
  // The view may outlive the notice its handlers show while the box goes.
  if (webView_) g_signal_handlers_disconnect_by_data(webView_, this);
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
    if (!get_mapped()) {  // hidden: loaded when shown again
      unloaded_ = true;
      return;
    }
    unreachable_ = unloaded_ = false;
    // Pressed from the keyboard, "Try again" or "Reload" keeps the focus
    // while the page loads, rather than the focus falling back to the
    // window's tab strip: the page takes it once it comes (pageArrived), and
    // a load that fails again finds the button where it was.
    noticeUntilPageComes_ = notice_.get_visible() && notice_.button().is_focus();
    if (!noticeUntilPageComes_) {
      notice_.hide();
      gtk_widget_show(webView_);
    }
    ownLoadUncommitted_ = true;
    WebEngine::get()->loadUri(webView_, requested_.c_str());
  }
}

void HtmlViewer::pageArrived() {
  if (!std::exchange(noticeUntilPageComes_, false)) return;
  const bool focusHeld = notice_.button().is_focus();
  notice_.hide();
  gtk_widget_show(webView_);
  if (focusHeld) gtk_widget_grab_focus(webView_);
}

void HtmlViewer::showNotice(const std::string& title, const std::string& text,
                            const std::string& button) {
  noticeUntilPageComes_ = false;
  notice_.showMessage(title, text, button);
  gtk_widget_hide(webView_);
}

void HtmlViewer::retryIfUnreachable() {
  if (unreachable_) loadRequested();
}

// A load that was replaced by the next one, or that the preview's policy
// stopped, is no failure to show, but for the service's own page answered
// with a download; every other (no connection, no name, no
// answer) shows the notice in the program's language in place of WebKit's
// English error page.
bool HtmlViewer::loadFailed(const GError* error) {
  const std::string_view domain = error ? g_quark_to_string(error->domain) : "";
  constexpr int kCancelled = 302;  // WEBKIT_NETWORK_ERROR_CANCELLED
  ownLoadUncommitted_ = false;
  if (domain == "WebKitPolicyError" &&
      WebEngine::get()->ownPageRefusal(webView_) == PageRefusal::Download) {
    unreachable_ = true;
    showNotice(Language::langPreviewNotSecureTitle(), Language::langPreviewDownloadText(),
               Language::langPreviewTryAgain());
    return true;
  }
  if (domain == "WebKitPolicyError" ||
      (domain == "WebKitNetworkError" && error->code == kCancelled))
    return false;
  unreachable_ = true;
  showNotice(Language::langPreviewOfflineTitle(), Language::langPreviewOfflineText(),
             Language::langPreviewTryAgain());
  return true;
}

// WebKit's own words for a refused certificate are English and technical;
// the user learns which server it was, and that the page is not shown.
void HtmlViewer::certificateRefused(const char* uri) {
  GUri* parsed = uri ? g_uri_parse(uri, G_URI_FLAGS_NONE, nullptr) : nullptr;
  const std::string host = parsed && g_uri_get_host(parsed) ? g_uri_get_host(parsed) : "";
  if (parsed) g_uri_unref(parsed);
  unreachable_ = true;
  showNotice(Language::langPreviewNotSecureTitle(), Language::connectionNotSecure(host),
             Language::langPreviewTryAgain());
}

// Ended for using too much memory, for not answering (WebProcessLeash), or
// crashed: the view would stay blank. The engine ends the web process
// itself, as a crash, when the service's answer sends it on to an address
// it refuses to load (a file of this machine), before the page commits and
// before the program hears where to.
void HtmlViewer::webProcessEnded(int reason) {
  if (std::exchange(endingOnPurpose_, false)) return;  // hidden: nothing to say
  constexpr int kCrashed = 0;  // WEBKIT_WEB_PROCESS_CRASHED
  if (reason == kCrashed && std::exchange(ownLoadUncommitted_, false)) {
    unreachable_ = true;
    showNotice(Language::langPreviewNotSecureTitle(), Language::langPreviewRedirectRefused(),
               Language::langPreviewTryAgain());
    return;
  }
  showNotice(Language::langPreviewStoppedTitle(), Language::langPreviewStoppedText(),
             Language::langPreviewReload());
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
  if (!warmUpEnabled || shown_ || warmUpStage_ != Stage::Idle) return;
  watchInput();
  warmUpStage_ = Stage::MapLibrary;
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
  // library on a worker thread (keys typed meanwhile were seen to wait, most
  // likely for the loader's lock); the symbols, the context (which starts
  // the network process) and the view; the view's web process.
  if (warmUpStage_ == Stage::MapLibrary) {
    warmUpStage_ = Stage::CreateView;
    WebEngine::loadInBackground(sigc::mem_fun(*this, &HtmlViewer::scheduleWarmUpStep));
    return false;
  }
  if (warmUpStage_ == Stage::CreateView && WebEngine::get()) {
    createView();
    warmUpStage_ = Stage::StartProcess;
    scheduleWarmUpStep();
    return false;
  }
  if (warmUpStage_ == Stage::StartProcess) {
    warmUpStage_ = Stage::Warm;
    WebEngine::get()->loadUri(webView_, kBlankPage);
  }
  inputWatch_.disconnect();  // warm, or no web engine installed
  return false;
}

void HtmlViewer::on_map() {
  Gtk::Box::on_map();
  shown_ = true;
  inputWatch_.disconnect();  // nothing left to warm up
  // Not warmed up (or still warming): the engine starts here, before GTK
  // lays out and draws the tab, so that its processes start as soon as a
  // plain web view's would. Mapping the library on a worker meanwhile gained
  // nothing: the tab's layout waited for the loader's lock until the library
  // was in, and the engine then waited for the tab's frame. Warmed up: the
  // view is attached and loads; unloaded while the tab was hidden: it loads
  // again.
  if (!webView_ || !gtk_widget_get_parent(webView_)) {
    startEngine();
  } else if (unloaded_) {
    loadRequested();
  }
}

void HtmlViewer::on_unmap() {
  Gtk::Box::on_unmap();
  if (!webView_ || !gtk_widget_get_parent(webView_) || unreachable_ || notice_.get_visible()) return;
  unloaded_ = true;
  endingOnPurpose_ = true;
  WebEngine::get()->endWebProcess(webView_);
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
      G_CALLBACK(+[](GtkWidget*, int, const char*, GError* error, gpointer viewer) -> gboolean {
        return static_cast<HtmlViewer*>(viewer)->loadFailed(error);
      }),
      this);
  g_signal_connect(webView_, "load-changed",
                   G_CALLBACK(+[](GtkWidget*, int event, gpointer viewer) {
                     constexpr int kCommitted = 2;  // WEBKIT_LOAD_COMMITTED: the page is coming
                     if (event == kCommitted) static_cast<HtmlViewer*>(viewer)->pageArrived();
                   }),
                   this);
  g_signal_connect(webView_, "load-failed-with-tls-errors",
                   G_CALLBACK(+[](GtkWidget*, const char* uri, GTlsCertificate*,
                                  GTlsCertificateFlags, gpointer viewer) -> gboolean {
                     static_cast<HtmlViewer*>(viewer)->certificateRefused(uri);
                     return TRUE;
                   }),
                   this);
  g_signal_connect(webView_, "load-changed",
                   G_CALLBACK(+[](GtkWidget*, int event, gpointer viewer) {
                     // WEBKIT_LOAD_COMMITTED, WEBKIT_LOAD_FINISHED
                     if (event == 2 || event == 3)
                       static_cast<HtmlViewer*>(viewer)->ownLoadUncommitted_ = false;
                   }),
                   this);
  g_signal_connect(webView_, "web-process-terminated",
                   G_CALLBACK(+[](GtkWidget*, int reason, gpointer viewer) {
                     static_cast<HtmlViewer*>(viewer)->webProcessEnded(reason);
                   }),
                   this);
}

void HtmlViewer::attachView() {
  if (gtk_widget_get_parent(webView_)) return;
  gtk_box_pack_start(GTK_BOX(gobj()), webView_, TRUE, TRUE, 0);
  gtk_box_reorder_child(GTK_BOX(gobj()), webView_, 0);  // the page first, the notice after
  gtk_widget_show(webView_);
  g_object_unref(webView_);  // the box holds it now
}

}  // namespace ui
