// The handlers that keep an outside page inside the preview: what it may
// load is disclaimer::PreviewPolicy's decision; downloads, printing, new
// windows, full screen, file choosers, logins and permissions are refused
// outright, the page's own dialogs are answered without being shown, and
// the context menu offers only what works here.
#include <libsoup/soup.h>

#include <chrono>
#include <string>
#include <string_view>

#include "disclaimer/PreviewPolicy.h"
#include "i18n/Language.h"
#include "platform/AddressOpener.h"
#include "ui/web/WebKitFunctions.h"
#include "update/WebAddress.h"

namespace ui {
namespace {

using disclaimer::PreviewPolicy;

constexpr const char* kPolicyKey = "kalvento-preview-policy";
constexpr const char* kLastPressKey = "kalvento-last-button-press";
constexpr const char* kAddressKey = "kalvento-address-to-load";
constexpr const char* kRefusalKey = "kalvento-own-page-refusal";

const WebKitFunctions& webkit() { return *webKitFunctions(); }

PreviewPolicy& policyOf(WebKitWebView* view) {
  return *static_cast<PreviewPolicy*>(g_object_get_data(G_OBJECT(view), kPolicyKey));
}

std::string text(const char* maybe) { return maybe ? maybe : ""; }

bool isAttachment(WebKitURIResponse* response) {
  SoupMessageHeaders* headers = response ? webkit().responseHeaders(response) : nullptr;
  char* disposition = nullptr;
  if (!headers || !webkit().contentDisposition(headers, &disposition, nullptr)) return false;
  const bool attachment = g_ascii_strcasecmp(disposition, "attachment") == 0;
  g_free(disposition);
  return attachment;
}

bool buttonJustPressed(WebKitWebView* view) {
  const auto pressedUs = GPOINTER_TO_SIZE(g_object_get_data(G_OBJECT(view), kLastPressKey));
  const auto oneClickUs = std::chrono::duration_cast<std::chrono::microseconds>(
      PreviewPolicy::kOneClick).count();
  return pressedUs != 0 && g_get_monotonic_time() - gint64(pressedUs) < oneClickUs;
}

gboolean notePress(GtkWidget* view, GdkEventButton*, gpointer) {
  g_object_set_data(G_OBJECT(view), kLastPressKey, GSIZE_TO_POINTER(g_get_monotonic_time()));
  return FALSE;
}

void decideNavigation(WebKitWebView* view, WebKitPolicyDecision* decision, bool newWindow) {
  WebKitNavigationAction* action =
      webkit().navigationAction(reinterpret_cast<WebKitNavigationPolicyDecision*>(decision));
  const std::string address = text(webkit().requestUri(webkit().actionRequest(action)));
  // A navigation with the user's gesture counts as the click's (one per
  // click), but only the user's own click on a link opens the browser: one
  // that WebKit reports with a mouse button, right after a button was
  // pressed in the view. A key press on a link (WebKit reports Return on a
  // link as the left button) and a script's click, even one made while it
  // handles a key or a click, are dropped.
  const bool gesture = webkit().isUserGesture(action);
  const bool byMouseClick = gesture &&
                            webkit().navigationType(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
                            webkit().mouseButton(action) != 0 && buttonJustPressed(view);
  auto verdict =
      policyOf(view).navigation(address, gesture, newWindow, PreviewPolicy::Clock::now());
  if (verdict == PreviewPolicy::Navigation::OpenInBrowser && !byMouseClick)
    verdict = PreviewPolicy::Navigation::Drop;
  switch (verdict) {
    case PreviewPolicy::Navigation::Follow:
      return webkit().use(decision);
    case PreviewPolicy::Navigation::OpenInBrowser:
      platform::openAddress(address);
      return webkit().ignore(decision);
    case PreviewPolicy::Navigation::Drop:
      return webkit().ignore(decision);
  }
}

void decideResponse(WebKitWebView* view, WebKitPolicyDecision* decision) {
  auto* answer = reinterpret_cast<WebKitResponsePolicyDecision*>(decision);
  const std::string address = text(webkit().requestUri(webkit().responseRequest(answer)));
  const auto verdict =
      policyOf(view).response(address, webkit().isMainResource(answer), webkit().isShowable(answer),
                              isAttachment(webkit().response(answer)));
  if (verdict == PreviewPolicy::Response::Show)
    webkit().use(decision);
  else
    webkit().ignore(decision);
  // The load then fails as stopped by the policy; the viewer asks why.
  if (verdict == PreviewPolicy::Response::DropOwnPage)
    g_object_set_data(G_OBJECT(view), kRefusalKey, GINT_TO_POINTER(int(PageRefusal::Download)));
}

gboolean onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                        WebKitPolicyDecisionType type, gpointer) {
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
      decideNavigation(view, decision, false);
      break;
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      decideNavigation(view, decision, true);
      break;
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
      decideResponse(view, decision);
      break;
    default:
      webkit().ignore(decision);
  }
  return TRUE;  // decided: WebKit's own handler (which may download) does not run
}

void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event == WEBKIT_LOAD_STARTED) {
    policyOf(view).mainLoadStarted(text(webkit().viewUri(view)));
    g_object_set_data(G_OBJECT(view), kRefusalKey, nullptr);
  }
  if (event == WEBKIT_LOAD_REDIRECTED)
    policyOf(view).mainLoadRedirected(text(webkit().viewUri(view)));
}

GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }
gboolean refuse(WebKitWebView*, gpointer, gpointer) { return TRUE; }
gboolean refuseFullScreen(WebKitWebView*, gpointer) { return TRUE; }

// No file of the user's reaches the page: the chooser never opens.
gboolean refuseFileChooser(WebKitWebView*, WebKitFileChooserRequest* request, gpointer) {
  webkit().cancelFileChooser(request);
  return TRUE;
}

// alert() is dismissed, confirm() answered "no", prompt() cancelled, and the
// page's script goes on at once; nothing is shown. Leaving the page is always
// allowed, so that the preview can load the next address.
gboolean answerScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer) {
  switch (webkit().scriptDialogType(dialog)) {
    case WEBKIT_SCRIPT_DIALOG_CONFIRM:
      webkit().setScriptDialogConfirmed(dialog, FALSE);
      break;
    case WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM:
      webkit().setScriptDialogConfirmed(dialog, TRUE);
      break;
    default:  // an alert needs no answer; a prompt given no text is cancelled
      break;
  }
  return TRUE;
}

// No login box: the request goes on without credentials, so that the page
// the server sent with its 401 is shown, and no user name or password is
// ever sent to the page's server.
gboolean refuseLogin(WebKitWebView*, WebKitAuthenticationRequest* request, gpointer) {
  webkit().authenticate(request, nullptr);
  return TRUE;
}

// Pointer lock, notifications, location, camera and microphone, clipboard,
// device information: the preview needs none of them.
gboolean denyPermission(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
  webkit().denyPermission(request);
  return TRUE;
}

bool keepsItsPlace(WebKitContextMenuAction action) {
  return action == WEBKIT_CONTEXT_MENU_ACTION_COPY ||
         action == WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL ||
         action == WEBKIT_CONTEXT_MENU_ACTION_RELOAD;
}

GAction* openInBrowserAction(const std::string& address) {
  GSimpleAction* action = g_simple_action_new("open-link-in-browser", nullptr);
  g_signal_connect_data(
      action, "activate",
      G_CALLBACK(+[](GSimpleAction*, GVariant*, gpointer address) {
        platform::openAddress(*static_cast<std::string*>(address));
      }),
      new std::string(address),
      [](gpointer address, GClosure*) { delete static_cast<std::string*>(address); },
      GConnectFlags(0));
  return G_ACTION(action);
}

// Copy, select all and reload stay; a web link gets "Open Link in Browser".
// Opening links in the view or in new windows, downloads, the inspector and
// the rest do nothing here and go. A menu left empty is not shown.
gboolean onContextMenu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*,
                       WebKitHitTestResult* hit, gpointer) {
  for (guint i = webkit().menuItemCount(menu); i-- > 0;) {
    WebKitContextMenuItem* item = webkit().menuItem(menu, i);
    if (!keepsItsPlace(webkit().menuItemAction(item))) webkit().removeMenuItem(menu, item);
  }
  const std::string link = text(webkit().linkUnderPointer(hit));
  if (update::isWebAddress(link)) {
    GAction* action = openInBrowserAction(link);
    webkit().prependMenuItem(
        menu, webkit().newMenuItem(action, Language::langOpenLinkInBrowser().c_str(), nullptr));
    g_object_unref(action);
  }
  return webkit().menuItemCount(menu) == 0;
}

gboolean onDecideDestination(WebKitDownload* download, gchar*, gpointer) {
  webkit().cancelDownload(download);
  return TRUE;
}

void onDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer) {
  // Cancelled before it has a file; should WebKit still ask where to put it,
  // it gets no place.
  g_signal_connect(download, "decide-destination", G_CALLBACK(onDecideDestination), nullptr);
  webkit().cancelDownload(download);
}

}  // namespace

void guardWebContext(WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(onDownloadStarted), nullptr);
}

void guardWebView(WebKitWebView* view) {
  g_object_set_data_full(G_OBJECT(view), kPolicyKey, new PreviewPolicy,
                         [](gpointer policy) { delete static_cast<PreviewPolicy*>(policy); });
  g_signal_connect(view, "decide-policy", G_CALLBACK(onDecidePolicy), nullptr);
  g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), nullptr);
  g_signal_connect(view, "create", G_CALLBACK(onCreate), nullptr);
  g_signal_connect(view, "print", G_CALLBACK(refuse), nullptr);  // window.print() included
  g_signal_connect(view, "enter-fullscreen", G_CALLBACK(refuseFullScreen), nullptr);
  g_signal_connect(view, "run-file-chooser", G_CALLBACK(refuseFileChooser), nullptr);
  g_signal_connect(view, "script-dialog", G_CALLBACK(answerScriptDialog), nullptr);
  g_signal_connect(view, "authenticate", G_CALLBACK(refuseLogin), nullptr);
  g_signal_connect(view, "permission-request", G_CALLBACK(denyPermission), nullptr);
  g_signal_connect(view, "context-menu", G_CALLBACK(onContextMenu), nullptr);
  g_signal_connect(view, "button-press-event", G_CALLBACK(notePress), nullptr);
}

PageRefusal ownPageRefusal(WebKitWebView* view) {
  return PageRefusal(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(view), kRefusalKey)));
}

namespace {

// Loads the last address asked for, as the view's own.
void loadAskedAddress(WebKitWebView* view) {
  const std::string address = text(static_cast<const char*>(g_object_get_data(G_OBJECT(view), kAddressKey)));
  PreviewPolicy& policy = policyOf(view);
  policy.setLinkAddress(address, address);
  webkit().loadUri(view, address.c_str());
  // The engine's own spelling of the address, known once the load is asked for.
  policy.setLinkAddress(address, text(webkit().viewUri(view)));
}

}  // namespace

void loadGuardedUri(WebKitWebView* view, const char* uri) {
  g_object_set_data_full(G_OBJECT(view), kAddressKey, g_strdup(uri), g_free);
  // The empty page asks nothing of any server: it starts the view's web
  // process at once (the warm-up's load), while the address filter is still
  // made ready. Every other address is loaded once the filter applies.
  if (std::string_view(uri) == "about:blank") {
    loadAskedAddress(view);
    return;
  }
  whenAddressFilterApplies(view, loadAskedAddress);
}

}  // namespace ui
