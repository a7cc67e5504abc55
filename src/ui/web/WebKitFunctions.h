// The WebKitGTK functions the program calls, looked up in the library when it
// is loaded (ui/web/WebEngine). Their types come from WebKit's own headers; a
// direct call to one would not link, since the library is not linked.
#pragma once

#include <webkit2/webkit2.h>

namespace ui {

struct WebKitFunctions {
  decltype(&webkit_web_context_new_ephemeral) newEphemeralContext;
  decltype(&webkit_web_view_new_with_context) newViewWithContext;
  decltype(&webkit_web_view_load_uri) loadUri;
  decltype(&webkit_web_view_get_uri) viewUri;
  decltype(&webkit_web_view_get_title) viewTitle;
  decltype(&webkit_web_view_load_alternate_html) loadAlternateHtml;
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
};

// The functions, found on first use; nullptr when the library or any of them
// is missing.
const WebKitFunctions* webKitFunctions();

// Connects the handlers that refuse every download of the context's views.
void guardWebContext(WebKitWebContext* context);
// Connects the handlers that keep the view's page in its place (the decisions
// are disclaimer::PreviewPolicy's), refuse printing, new windows, full screen
// and file choosers, and answer the page's dialogs unseen. loadGuardedUri tells the policy which address is the view's own,
// then loads it.
void guardWebView(WebKitWebView* view);
void loadGuardedUri(WebKitWebView* view, const char* uri);

}  // namespace ui
