// The web engine's own filter of the page's requests: nothing on this
// machine or the local network is asked for, but the disclaimer service's
// own address when it lives there (disclaimer::privateAddressRules). The
// filter sees every request of the page, which the policy's navigation
// decisions do not: images, scripts, fetches, forms and WebSockets too.
#include <glib/gstdio.h>

#include <list>
#include <string>

#include "BuildConfig.h"
#include "disclaimer/PrivateAddresses.h"
#include "ui/web/WebKitFunctions.h"

namespace ui {
namespace {

const WebKitFunctions& webkit() { return *webKitFunctions(); }

enum class State { NotStarted, Compiling, Ready, Failed };
State state = State::NotStarted;
WebKitUserContentFilter* filter = nullptr;  // kept for the run

constexpr const char* kAppliedKey = "kalvento-address-filter-applied";
constexpr const char* kLoadKey = "kalvento-address-filter-load";

using Load = void (*)(WebKitWebView*);

// The views whose load waits for the filter; a view that goes meanwhile
// leaves an empty reference.
std::list<GWeakRef> waiting;

void apply(WebKitWebView* view) {
  if (g_object_get_data(G_OBJECT(view), kAppliedKey)) return;
  webkit().addFilter(webkit().userContentManager(view), filter);
  g_object_set_data(G_OBJECT(view), kAppliedKey, GINT_TO_POINTER(1));
}

// The engine compiles the rules into a file of the store's folder and maps
// it; the folder is removed once the filter is in memory, so that nothing
// of the run stays on disk.
void removeFolder(const char* folder) {
  if (GDir* dir = g_dir_open(folder, 0, nullptr)) {
    while (const char* name = g_dir_read_name(dir)) {
      gchar* path = g_build_filename(folder, name, nullptr);
      g_remove(path);
      g_free(path);
    }
    g_dir_close(dir);
  }
  g_rmdir(folder);
}

void compiled(GObject* store, GAsyncResult* result, gpointer folder) {
  GError* error = nullptr;
  filter = webkit().saveFilterFinish(reinterpret_cast<WebKitUserContentFilterStore*>(store), result,
                                     &error);
  removeFolder(static_cast<char*>(folder));
  g_free(folder);
  g_object_unref(store);
  if (!filter) {
    g_critical("The rules that keep the page off local addresses did not compile: %s",
               error ? error->message : "no reason given");
    g_clear_error(&error);
    state = State::Failed;
    waiting.clear();
    return;
  }
  state = State::Ready;
  for (GWeakRef& ref : waiting) {
    auto* view = static_cast<WebKitWebView*>(g_weak_ref_get(&ref));
    g_weak_ref_clear(&ref);
    if (!view) continue;
    apply(view);
    auto load = reinterpret_cast<Load>(g_object_steal_data(G_OBJECT(view), kLoadKey));
    if (load) load(view);
    g_object_unref(view);
  }
  waiting.clear();
}

}  // namespace

void prepareAddressFilter() {
  if (state != State::NotStarted) return;
  state = State::Compiling;
  GError* error = nullptr;
  char* folder = g_dir_make_tmp("kalvento-page-rules-XXXXXX", &error);
  if (!folder) {
    g_critical("No folder for the page's address rules: %s", error->message);
    g_clear_error(&error);
    state = State::Failed;
    return;
  }
  WebKitUserContentFilterStore* store = webkit().newFilterStore(folder);
  const std::string rules = disclaimer::privateAddressRules(build::disclaimerServiceBase);
  GBytes* source = g_bytes_new(rules.data(), rules.size());
  webkit().saveFilter(store, "private-addresses", source, nullptr, compiled, folder);
  g_bytes_unref(source);
}

void whenAddressFilterApplies(WebKitWebView* view, Load load) {
  prepareAddressFilter();
  switch (state) {
    case State::Ready:
      apply(view);
      load(view);
      return;
    case State::Compiling:
      if (!g_object_get_data(G_OBJECT(view), kLoadKey)) {
        waiting.emplace_back();
        g_weak_ref_init(&waiting.back(), view);
      }
      g_object_set_data(G_OBJECT(view), kLoadKey, reinterpret_cast<gpointer>(load));
      return;
    case State::NotStarted:
    case State::Failed:
      return;
  }
}

}  // namespace ui
