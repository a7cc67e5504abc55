// What a page's web process may use: a memory limit set on the context, the
// view settings that take WebGL and the clipboard from the page, and a watch
// that ends a web process that no longer answers. What the preview shows
// once its web process has ended is HtmlViewer's.
#include "ui/web/WebProcessLeash.h"

#include <string_view>

#include "ui/web/WebKitFunctions.h"

namespace ui {
namespace {

const WebKitFunctions& webkit() { return *webKitFunctions(); }

constexpr const char* kWatchKey = "kalvento-answer-watch";
constexpr unsigned kAskEveryMs = 1000;

// Asks the page every second to evaluate a constant, which its web process
// can answer only between two of the page's scripts: an endless loop leaves
// the question unanswered, and the process is ended once the answer is
// later than the limit. A process that has ended is not asked until the
// next load starts one.
class AnswerWatch {
 public:
  explicit AnswerWatch(WebKitWebView* view) : view_(view) {
    timer_ = g_timeout_add(kAskEveryMs, &AnswerWatch::tick, this);
    g_signal_connect(view, "web-process-terminated",
                     G_CALLBACK(+[](WebKitWebView*, int, gpointer self) {
                       static_cast<AnswerWatch*>(self)->stopAsking();
                     }),
                     this);
    g_signal_connect(view, "load-changed",
                     G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer self) {
                       if (event == WEBKIT_LOAD_STARTED) static_cast<AnswerWatch*>(self)->ended_ = false;
                     }),
                     this);
  }
  ~AnswerWatch() {
    g_source_remove(timer_);
    forgetQuestion();
  }
  AnswerWatch(const AnswerWatch&) = delete;
  AnswerWatch& operator=(const AnswerWatch&) = delete;

 private:
  static gboolean tick(gpointer self) {
    static_cast<AnswerWatch*>(self)->askOrJudge();
    return G_SOURCE_CONTINUE;
  }

  void askOrJudge() {
    if (ended_) return;
    if (question_) {
      if (g_get_monotonic_time() - askedUs_ >= gint64(webProcessLimits().answerWithinMs) * 1000) {
        stopAsking();
        webkit().terminateWebProcess(view_);
      }
      return;
    }
    question_ = g_cancellable_new();
    askedUs_ = g_get_monotonic_time();
    // The callback holds its own reference to the question; a cancelled one
    // belongs to a watch that may be gone.
    webkit().evaluateJavascript(view_, "0", -1, nullptr, nullptr, question_, &AnswerWatch::answered,
                                g_object_ref(question_));
  }

  static void answered(GObject* source, GAsyncResult* result, gpointer data) {
    auto* question = static_cast<GCancellable*>(data);
    GError* error = nullptr;
    if (JSCValue* value =
            webkit().evaluateJavascriptFinish(reinterpret_cast<WebKitWebView*>(source), result, &error))
      g_object_unref(value);
    g_clear_error(&error);
    if (!g_cancellable_is_cancelled(question)) {
      auto* watch = static_cast<AnswerWatch*>(g_object_get_data(source, kWatchKey));
      if (watch && watch->question_ == question) watch->forgetQuestion();
    }
    g_object_unref(question);
  }

  void stopAsking() {
    ended_ = true;
    forgetQuestion();
  }

  void forgetQuestion() {
    if (!question_) return;
    g_cancellable_cancel(question_);
    g_clear_object(&question_);
  }

  WebKitWebView* view_;
  guint timer_ = 0;
  GCancellable* question_ = nullptr;  // the question under way
  gint64 askedUs_ = 0;
  bool ended_ = false;
};

// WebKit lets a script run the copy and cut commands while it handles the
// user's click, and lets the page's copy handler choose what is copied: the
// page could replace what the user copied elsewhere. In every frame, before
// the page's own scripts, the commands are refused to scripts and the
// page's clipboard handlers never see the event; the user's own copy (keys,
// menu) copies the selection as it is.
constexpr const char* kClipboardGuard = R"js((function () {
  'use strict';
  var refused = { copy: true, cut: true, paste: true };
  var execCommand = Document.prototype.execCommand;
  Object.defineProperty(Document.prototype, 'execCommand', {
    value: function (command) {
      if (refused[String(command).toLowerCase()]) return false;
      return execCommand.apply(this, arguments);
    },
    writable: false, configurable: false
  });
  Object.keys(refused).forEach(function (type) {
    window.addEventListener(type, function (event) { event.stopImmediatePropagation(); }, true);
  });
})();)js";

void keepClipboardFromScripts(WebKitWebView* view) {
  WebKitUserScript* guard = webkit().newUserScript(
      kClipboardGuard, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit().addUserScript(webkit().userContentManager(view), guard);
  webkit().unrefUserScript(guard);
}

void setFeature(WebKitSettings* settings, std::string_view name, bool enabled) {
  WebKitFeatureList* features = webkit().allFeatures();
  for (gsize i = 0; i < webkit().featureCount(features); ++i) {
    WebKitFeature* feature = webkit().feature(features, i);
    if (const char* id = webkit().featureName(feature); id && name == id)
      webkit().setFeatureEnabled(settings, feature, enabled);
  }
  webkit().unrefFeatures(features);
}

}  // namespace

WebProcessLimits& webProcessLimits() {
  static WebProcessLimits limits;
  return limits;
}

WebKitWebContext* newLeashedContext() {
  // Read when the network process starts, which the context does not do yet.
  WebKitMemoryPressureSettings* network = webkit().newMemorySettings();
  webkit().setMemoryLimit(network, webProcessLimits().networkMemoryMiB);
  webkit().setMemoryPollInterval(network, webProcessLimits().memoryPollSeconds);
  webkit().setMemoryKillThreshold(network, 1.0);
  webkit().setNetworkMemorySettings(network);
  webkit().freeMemorySettings(network);
  WebKitMemoryPressureSettings* memory = webkit().newMemorySettings();
  webkit().setMemoryLimit(memory, webProcessLimits().memoryMiB);
  webkit().setMemoryPollInterval(memory, webProcessLimits().memoryPollSeconds);
  webkit().setMemoryKillThreshold(memory, 1.0);  // ended at the limit itself
  WebKitWebsiteDataManager* nothingStored = webkit().newEphemeralDataManager();
  auto* context = static_cast<WebKitWebContext*>(
      g_object_new(webkit().webContextType(), "website-data-manager", nothingStored,
                   "memory-pressure-settings", memory, nullptr));
  g_object_unref(nothingStored);
  webkit().freeMemorySettings(memory);
  return context;
}

void leashWebView(WebKitWebView* view) {
  WebKitSettings* settings = webkit().viewSettings(view);
  g_object_set(settings, "enable-webgl", FALSE, "javascript-can-access-clipboard", FALSE, nullptr);
  setFeature(settings, "DOMPasteAllowed", false);
  // navigator.clipboard, which writes on a click without asking.
  setFeature(settings, "AsyncClipboardAPI", false);
  keepClipboardFromScripts(view);
  g_object_set_data_full(G_OBJECT(view), kWatchKey, new AnswerWatch(view),
                         [](gpointer watch) { delete static_cast<AnswerWatch*>(watch); });
}

}  // namespace ui
