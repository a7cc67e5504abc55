// The WebKitGTK functions the program calls, looked up in the library when it
// is loaded (ui/web/WebEngine), and the one of libsoup, which the library
// brings along. Their types come from the libraries' own headers; a direct
// call to one would not link, since neither library is linked.
#pragma once

#include <webkit2/webkit2.h>

#include "ui/web/WebEngine.h"

namespace ui {

// Every function once: the member that holds it and its name in the
// library. The struct below and the loader (ui/web/WebEngine) are both
// written from this list.
#define KALVENTO_WEBKIT_FUNCTIONS(X)                                                    \
  X(newViewWithContext, webkit_web_view_new_with_context)                               \
  X(loadUri, webkit_web_view_load_uri)                                                  \
  X(viewUri, webkit_web_view_get_uri)                                                   \
  X(viewTitle, webkit_web_view_get_title)                                               \
  X(executeEditingCommand, webkit_web_view_execute_editing_command)                     \
  X(use, webkit_policy_decision_use)                                                    \
  X(ignore, webkit_policy_decision_ignore)                                              \
  X(navigationAction, webkit_navigation_policy_decision_get_navigation_action)          \
  X(actionRequest, webkit_navigation_action_get_request)                                \
  X(isUserGesture, webkit_navigation_action_is_user_gesture)                            \
  X(requestUri, webkit_uri_request_get_uri)                                             \
  X(responseRequest, webkit_response_policy_decision_get_request)                       \
  X(response, webkit_response_policy_decision_get_response)                             \
  X(isShowable, webkit_response_policy_decision_is_mime_type_supported)                 \
  X(isMainResource, webkit_response_policy_decision_is_main_frame_main_resource)        \
  X(responseHeaders, webkit_uri_response_get_http_headers)                              \
  X(contentDisposition, soup_message_headers_get_content_disposition)                   \
  X(cancelDownload, webkit_download_cancel)                                             \
  X(cancelFileChooser, webkit_file_chooser_request_cancel)                              \
  X(scriptDialogType, webkit_script_dialog_get_dialog_type)                             \
  X(setScriptDialogConfirmed, webkit_script_dialog_confirm_set_confirmed)               \
  X(navigationType, webkit_navigation_action_get_navigation_type)                       \
  X(mouseButton, webkit_navigation_action_get_mouse_button)                             \
  X(authenticate, webkit_authentication_request_authenticate)                           \
  X(denyPermission, webkit_permission_request_deny)                                     \
  X(viewSettings, webkit_web_view_get_settings)                                         \
  X(allFeatures, webkit_settings_get_all_features)                                      \
  X(featureCount, webkit_feature_list_get_length)                                       \
  X(feature, webkit_feature_list_get)                                                   \
  X(unrefFeatures, webkit_feature_list_unref)                                           \
  X(featureName, webkit_feature_get_identifier)                                         \
  X(setFeatureEnabled, webkit_settings_set_feature_enabled)                             \
  X(menuItemCount, webkit_context_menu_get_n_items)                                     \
  X(menuItem, webkit_context_menu_get_item_at_position)                                 \
  X(removeMenuItem, webkit_context_menu_remove)                                         \
  X(prependMenuItem, webkit_context_menu_prepend)                                       \
  X(menuItemAction, webkit_context_menu_item_get_stock_action)                          \
  X(newMenuItem, webkit_context_menu_item_new_from_gaction)                             \
  X(linkUnderPointer, webkit_hit_test_result_get_link_uri)                              \
  X(webContextType, webkit_web_context_get_type)                                        \
  X(newEphemeralDataManager, webkit_website_data_manager_new_ephemeral)                 \
  X(newMemorySettings, webkit_memory_pressure_settings_new)                             \
  X(setMemoryLimit, webkit_memory_pressure_settings_set_memory_limit)                   \
  X(setMemoryPollInterval, webkit_memory_pressure_settings_set_poll_interval)           \
  X(setMemoryKillThreshold, webkit_memory_pressure_settings_set_kill_threshold)         \
  X(freeMemorySettings, webkit_memory_pressure_settings_free)                           \
  X(terminateWebProcess, webkit_web_view_terminate_web_process)                         \
  X(evaluateJavascript, webkit_web_view_evaluate_javascript)                            \
  X(evaluateJavascriptFinish, webkit_web_view_evaluate_javascript_finish)               \
  X(userContentManager, webkit_web_view_get_user_content_manager)                       \
  X(newUserScript, webkit_user_script_new)                                              \
  X(addUserScript, webkit_user_content_manager_add_script)                              \
  X(unrefUserScript, webkit_user_script_unref)                                          \
  X(setNetworkMemorySettings, webkit_website_data_manager_set_memory_pressure_settings) \
  X(newFilterStore, webkit_user_content_filter_store_new)                               \
  X(saveFilter, webkit_user_content_filter_store_save)                                  \
  X(saveFilterFinish, webkit_user_content_filter_store_save_finish)                     \
  X(loadFilter, webkit_user_content_filter_store_load)                                  \
  X(loadFilterFinish, webkit_user_content_filter_store_load_finish)                     \
  X(addFilter, webkit_user_content_manager_add_filter)

struct WebKitFunctions {
#define KALVENTO_WEBKIT_MEMBER(member, function) decltype(&function) member;
  KALVENTO_WEBKIT_FUNCTIONS(KALVENTO_WEBKIT_MEMBER)
#undef KALVENTO_WEBKIT_MEMBER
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
