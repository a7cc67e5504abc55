#include "ui/web/WebEngine.h"

#include <gio/gio.h>
#include <gmodule.h>

#include <utility>

#include "ui/web/PrimarySelectionGuard.h"
#include "ui/web/WebKitFunctions.h"

namespace ui {
namespace {

// The soname of WebKitGTK 4.1 (the one built on libsoup 3, like the rest of
// the program; 4.0 would bring libsoup 2 into the process and abort it).
constexpr const char* kLibrary = "libwebkit2gtk-4.1.so.0";

// Each function's name in the library and the place for its address.
struct Symbol {
  const char* name;
  void* slot;
};

const WebKitFunctions* load() {
  GModule* module = g_module_open(kLibrary, G_MODULE_BIND_LAZY);
  if (!module) return nullptr;
  static WebKitFunctions f;
  const Symbol symbols[] = {
      {"webkit_web_view_new_with_context", &f.newViewWithContext},
      {"webkit_web_view_load_uri", &f.loadUri},
      {"webkit_web_view_get_uri", &f.viewUri},
      {"webkit_web_view_get_title", &f.viewTitle},
      {"webkit_web_view_execute_editing_command", &f.executeEditingCommand},
      {"webkit_policy_decision_use", &f.use},
      {"webkit_policy_decision_ignore", &f.ignore},
      {"webkit_navigation_policy_decision_get_navigation_action", &f.navigationAction},
      {"webkit_navigation_action_get_request", &f.actionRequest},
      {"webkit_navigation_action_is_user_gesture", &f.isUserGesture},
      {"webkit_uri_request_get_uri", &f.requestUri},
      {"webkit_response_policy_decision_get_request", &f.responseRequest},
      {"webkit_response_policy_decision_get_response", &f.response},
      {"webkit_response_policy_decision_is_mime_type_supported", &f.isShowable},
      {"webkit_response_policy_decision_is_main_frame_main_resource", &f.isMainResource},
      {"webkit_uri_response_get_http_headers", &f.responseHeaders},
      {"webkit_download_cancel", &f.cancelDownload},
      {"webkit_file_chooser_request_cancel", &f.cancelFileChooser},
      {"webkit_script_dialog_get_dialog_type", &f.scriptDialogType},
      {"webkit_script_dialog_confirm_set_confirmed", &f.setScriptDialogConfirmed},
      {"webkit_navigation_action_get_navigation_type", &f.navigationType},
      {"webkit_navigation_action_get_mouse_button", &f.mouseButton},
      {"webkit_authentication_request_authenticate", &f.authenticate},
      {"webkit_permission_request_deny", &f.denyPermission},
      {"webkit_web_view_get_settings", &f.viewSettings},
      {"webkit_settings_get_all_features", &f.allFeatures},
      {"webkit_feature_list_get_length", &f.featureCount},
      {"webkit_feature_list_get", &f.feature},
      {"webkit_feature_list_unref", &f.unrefFeatures},
      {"webkit_feature_get_identifier", &f.featureName},
      {"webkit_settings_set_feature_enabled", &f.setFeatureEnabled},
      {"webkit_context_menu_get_n_items", &f.menuItemCount},
      {"webkit_context_menu_get_item_at_position", &f.menuItem},
      {"webkit_context_menu_remove", &f.removeMenuItem},
      {"webkit_context_menu_prepend", &f.prependMenuItem},
      {"webkit_context_menu_item_get_stock_action", &f.menuItemAction},
      {"webkit_context_menu_item_new_from_gaction", &f.newMenuItem},
      {"webkit_hit_test_result_get_link_uri", &f.linkUnderPointer},
      {"webkit_web_context_get_type", &f.webContextType},
      {"webkit_website_data_manager_new_ephemeral", &f.newEphemeralDataManager},
      {"webkit_memory_pressure_settings_new", &f.newMemorySettings},
      {"webkit_memory_pressure_settings_set_memory_limit", &f.setMemoryLimit},
      {"webkit_memory_pressure_settings_set_poll_interval", &f.setMemoryPollInterval},
      {"webkit_memory_pressure_settings_set_kill_threshold", &f.setMemoryKillThreshold},
      {"webkit_memory_pressure_settings_free", &f.freeMemorySettings},
      {"webkit_web_view_terminate_web_process", &f.terminateWebProcess},
      {"webkit_web_view_evaluate_javascript", &f.evaluateJavascript},
      {"webkit_web_view_evaluate_javascript_finish", &f.evaluateJavascriptFinish},
      {"webkit_web_view_get_user_content_manager", &f.userContentManager},
      {"webkit_user_script_new", &f.newUserScript},
      {"webkit_user_content_manager_add_script", &f.addUserScript},
      {"webkit_user_script_unref", &f.unrefUserScript},
      {"webkit_website_data_manager_set_memory_pressure_settings", &f.setNetworkMemorySettings},
      {"webkit_user_content_filter_store_new", &f.newFilterStore},
      {"webkit_user_content_filter_store_save", &f.saveFilter},
      {"webkit_user_content_filter_store_save_finish", &f.saveFilterFinish},
      {"webkit_user_content_filter_store_load", &f.loadFilter},
      {"webkit_user_content_filter_store_load_finish", &f.loadFilterFinish},
      {"webkit_user_content_manager_add_filter", &f.addFilter},
  };
  for (const Symbol& symbol : symbols) {
    // A function pointer is stored through its address, as dlsym's users do.
    if (!g_module_symbol(module, symbol.name, static_cast<gpointer*>(symbol.slot))) return nullptr;
  }
  g_module_make_resident(module);
  return &f;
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
