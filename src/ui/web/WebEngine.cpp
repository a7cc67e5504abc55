#include "ui/web/WebEngine.h"

#include <gio/gio.h>
#include <gmodule.h>

#include <utility>

#include "platform/LibraryFunctions.h"
#include "ui/web/PrimarySelectionGuard.h"
#include "ui/web/WebKitFunctions.h"

namespace ui {
namespace {

// The soname of WebKitGTK 4.1 (the one built on libsoup 3, like the rest of
// the program; 4.0 would bring libsoup 2 into the process and abort it).
constexpr const char* kLibrary = "libwebkit2gtk-4.1.so.0";

const WebKitFunctions* load() {
  static WebKitFunctions f;
#define KALVENTO_WEBKIT_SYMBOL(member, function) {#function, &f.member},
  const platform::LibrarySymbol symbols[] = {KALVENTO_WEBKIT_FUNCTIONS(KALVENTO_WEBKIT_SYMBOL)};
#undef KALVENTO_WEBKIT_SYMBOL
  return platform::loadLibraryFunctions(kLibrary, symbols) ? &f : nullptr;
}

}  // namespace

void WebEngine::loadInBackground(sigc::slot<void()> loaded) {
  // The worker opens the library once more; the module stays resident, so
  // get() on the main loop then only resolves the symbols.
  auto* slot = new sigc::slot<void()>(std::move(loaded));
  GTask* task = g_task_new(
      nullptr, nullptr,
      [](GObject*, GAsyncResult*, gpointer data) {
        auto* done = static_cast<sigc::slot<void()>*>(data);
        (*done)();
        delete done;
      },
      slot);
  g_task_run_in_thread(task, [](GTask* task, gpointer, gpointer, GCancellable*) {
    if (GModule* module = g_module_open(kLibrary, G_MODULE_BIND_LAZY)) {
      g_module_make_resident(module);
      g_module_close(module);
    }
    g_task_return_boolean(task, true);
  });
  g_object_unref(task);
}

const WebKitFunctions* webKitFunctions() {
  static const WebKitFunctions* functions = load();
  return functions;
}

const WebEngine* WebEngine::get() {
  static const WebEngine engine;
  return webKitFunctions() ? &engine : nullptr;
}

namespace {

// One context for the run, shared by every view: each context starts
// processes of its own.
WebKitWebContext* sharedContext() {
  static WebKitWebContext* const context = [] {
    WebKitWebContext* leashed = newLeashedContext();
    guardWebContext(leashed);
    // What every view needs before its first load, set up once.
    prepareAddressFilter();
    guardPrimarySelection();
    return leashed;
  }();
  return context;
}

}  // namespace

void WebEngine::prepareContext() const { sharedContext(); }

GtkWidget* WebEngine::newWebView() const {
  GtkWidget* view = webKitFunctions()->newViewWithContext(sharedContext());
  leashWebView(reinterpret_cast<WebKitWebView*>(view));
  guardWebView(reinterpret_cast<WebKitWebView*>(view));
  watchPointerSelection(view);
  return view;
}

void WebEngine::loadUri(GtkWidget* webView, const char* uri) const {
  loadGuardedUri(reinterpret_cast<WebKitWebView*>(webView), uri);
}

std::string WebEngine::shownUri(GtkWidget* webView) const {
  const char* uri = webKitFunctions()->viewUri(reinterpret_cast<WebKitWebView*>(webView));
  return uri ? uri : "";
}

PageRefusal WebEngine::ownPageRefusal(GtkWidget* webView) const {
  return ui::ownPageRefusal(reinterpret_cast<WebKitWebView*>(webView));
}

std::string WebEngine::shownTitle(GtkWidget* webView) const {
  const char* title = webKitFunctions()->viewTitle(reinterpret_cast<WebKitWebView*>(webView));
  return title ? title : "";
}

void WebEngine::executeEditingCommand(GtkWidget* webView, const char* command) const {
  webKitFunctions()->executeEditingCommand(reinterpret_cast<WebKitWebView*>(webView), command);
}

void WebEngine::endWebProcess(GtkWidget* webView) const {
  webKitFunctions()->terminateWebProcess(reinterpret_cast<WebKitWebView*>(webView));
}

}  // namespace ui
