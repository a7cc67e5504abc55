// The WebKitGTK functions the program calls, looked up in the library when it
// is loaded (ui/web/WebEngine). Their types come from WebKit's own headers; a
// direct call to one would not link, since the library is not linked.
#pragma once

#include <webkit2/webkit2.h>

#include "ui/web/WebEngine.h"

namespace ui {

struct WebKitFunctions {
  decltype(&webkit_web_view_new_with_context) newViewWithContext;
  decltype(&webkit_web_view_load_uri) loadUri;
  decltype(&webkit_web_view_get_uri) viewUri;
  decltype(&webkit_web_view_get_title) viewTitle;
  decltype(&webkit_web_view_execute_editing_command) executeEditingCommand;
  decltype(&webkit_policy_decision_use) use;
  decltype(&webkit_policy_decision_ignore) ignore;
  decltype(&webkit_navigation_policy_decision_get_navigation_action) navigationAction;
  decltype(&webkit_navigation_action_get_request) actionRequest;
  decltype(&webkit_navigation_action_is_user_gesture) isUserGesture;
  decltype(&webkit_uri_request_get_uri) requestUri;
  decltype(&webkit_response_policy_decision_get_request) responseRequest;
  decltype(&webkit_response_policy_decision_get_response) response;
  decltype(&webkit_response_policy_decision_is_mime_type_supported) isShowable;
  decltype(&webkit_response_policy_decision_is_main_frame_main_resource) isMainResource;
  decltype(&webkit_uri_response_get_http_headers) responseHeaders;
  decltype(&webkit_download_cancel) cancelDownload;
  decltype(&webkit_file_chooser_request_cancel) cancelFileChooser;
  decltype(&webkit_script_dialog_get_dialog_type) scriptDialogType;
  decltype(&webkit_script_dialog_confirm_set_confirmed) setScriptDialogConfirmed;
  decltype(&webkit_navigation_action_get_navigation_type) navigationType;
  decltype(&webkit_navigation_action_get_mouse_button) mouseButton;
  decltype(&webkit_authentication_request_authenticate) authenticate;
  decltype(&webkit_permission_request_deny) denyPermission;
  decltype(&webkit_web_view_get_settings) viewSettings;
  decltype(&webkit_settings_get_all_features) allFeatures;
  decltype(&webkit_feature_list_get_length) featureCount;
  decltype(&webkit_feature_list_get) feature;
  decltype(&webkit_feature_list_unref) unrefFeatures;
  decltype(&webkit_feature_get_identifier) featureName;
  decltype(&webkit_settings_set_feature_enabled) setFeatureEnabled;
  decltype(&webkit_context_menu_get_n_items) menuItemCount;
  decltype(&webkit_context_menu_get_item_at_position) menuItem;
  decltype(&webkit_context_menu_remove) removeMenuItem;
  decltype(&webkit_context_menu_prepend) prependMenuItem;
  decltype(&webkit_context_menu_item_get_stock_action) menuItemAction;
  decltype(&webkit_context_menu_item_new_from_gaction) newMenuItem;
  decltype(&webkit_hit_test_result_get_link_uri) linkUnderPointer;
  decltype(&webkit_web_context_get_type) webContextType;
  decltype(&webkit_website_data_manager_new_ephemeral) newEphemeralDataManager;
  decltype(&webkit_memory_pressure_settings_new) newMemorySettings;
  decltype(&webkit_memory_pressure_settings_set_memory_limit) setMemoryLimit;
  decltype(&webkit_memory_pressure_settings_set_poll_interval) setMemoryPollInterval;
  decltype(&webkit_memory_pressure_settings_set_kill_threshold) setMemoryKillThreshold;
  decltype(&webkit_memory_pressure_settings_free) freeMemorySettings;
  decltype(&webkit_web_view_terminate_web_process) terminateWebProcess;
  decltype(&webkit_web_view_evaluate_javascript) evaluateJavascript;
  decltype(&webkit_web_view_evaluate_javascript_finish) evaluateJavascriptFinish;
  decltype(&webkit_web_view_get_user_content_manager) userContentManager;
  decltype(&webkit_user_script_new) newUserScript;
  decltype(&webkit_user_content_manager_add_script) addUserScript;
  decltype(&webkit_user_script_unref) unrefUserScript;
  decltype(&webkit_website_data_manager_set_memory_pressure_settings) setNetworkMemorySettings;
  decltype(&webkit_user_content_filter_store_new) newFilterStore;
  decltype(&webkit_user_content_filter_store_save) saveFilter;
  decltype(&webkit_user_content_filter_store_save_finish) saveFilterFinish;
  decltype(&webkit_user_content_filter_store_load) loadFilter;
  decltype(&webkit_user_content_filter_store_load_finish) loadFilterFinish;
  decltype(&webkit_user_content_manager_add_filter) addFilter;
};

// The functions, found on first use; nullptr when the library or any of them
// is missing.
const WebKitFunctions* webKitFunctions();

// A web context that stores nothing on disk and whose web processes are
// ended when they outgrow the memory limit (ui/web/WebProcessLeash).
WebKitWebContext* newLeashedContext();
// Turns off what a page could misuse in the view (WebGL, and script access
// to the clipboard: reading, writing, pasting), and ends its web process
// when the page stops answering (WebProcessLimits).
void leashWebView(WebKitWebView* view);

// Connects the handlers that refuse every download of the context's views.
void guardWebContext(WebKitWebContext* context);
// Connects the handlers that keep the view's page in its place (the decisions
// are disclaimer::PreviewPolicy's), refuse printing, new windows, full screen,
// file choosers, logins and permissions, answer the page's dialogs unseen and
// trim the context menu to what works here. loadGuardedUri tells the policy which address is the view's own,
// then loads it.
void guardWebView(WebKitWebView* view);
void loadGuardedUri(WebKitWebView* view, const char* uri);
// Why the view's last main load of its own page was stopped, if it was.
PageRefusal ownPageRefusal(WebKitWebView* view);

// Starts making ready, once per run, the rules that keep pages off this
// machine and the local network (disclaimer::privateAddressRules) for
// every request: documents, subresources, WebSockets. They are compiled
// once and kept in the user's cache folder; later runs map them from there.
void prepareAddressFilter();
// Runs `load` once the rules apply to the view: at once when they do, or
// when they are compiled. Only the last load asked for while they are
// compiled runs; none runs in a view that has gone, nor when the rules
// could not be compiled (no page is shown without them).
void whenAddressFilterApplies(WebKitWebView* view, void (*load)(WebKitWebView*));

}  // namespace ui
