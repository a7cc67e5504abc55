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

// What is being made ready: the store the rules are kept in, and under
// which name.
struct Preparation {
  WebKitUserContentFilterStore* store = nullptr;
  std::string folder;
  bool temporary = false;  // no cache folder: compiled for this run alone
  std::string identifier;
  std::string rules;
};

// The engine compiles the rules into a file of the store's folder and maps
// it. The rules hold nothing of the user's, only the service's address: the
// compiled file is kept in the user's cache folder, and the next run maps it
// from there instead of compiling again (which took most of the engine's
// warm-up). Without a cache folder they are compiled into a folder of the
// run's own, removed once the filter is in memory.
std::string cacheFolder() {
  gchar* folder = g_build_filename(g_get_user_cache_dir(), "kalvento", "page-rules", nullptr);
  std::string path = folder;
  g_free(folder);
  return g_mkdir_with_parents(path.c_str(), 0700) == 0 ? path : std::string();
}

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

// The rules' own name holds their checksum: rules that change (another
// service address, a newer program) are compiled anew, never an older
// filter taken for them.
std::string identifierFor(const std::string& rules) {
  gchar* sum = g_compute_checksum_for_string(G_CHECKSUM_SHA256, rules.c_str(), -1);
  std::string identifier = std::string("private-addresses-") + sum;
  g_free(sum);
  return identifier;
}

void finish(Preparation* preparation) {
  if (preparation->temporary) removeFolder(preparation->folder.c_str());
  g_object_unref(preparation->store);
  delete preparation;
  if (!filter) {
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

void compiled(GObject* store, GAsyncResult* result, gpointer data) {
  GError* error = nullptr;
  filter = webkit().saveFilterFinish(reinterpret_cast<WebKitUserContentFilterStore*>(store), result,
                                     &error);
  if (!filter) {
    g_critical("The rules that keep the page off local addresses did not compile: %s",
               error ? error->message : "no reason given");
    g_clear_error(&error);
  }
  finish(static_cast<Preparation*>(data));
}

void compile(Preparation* preparation) {
  GBytes* source = g_bytes_new(preparation->rules.data(), preparation->rules.size());
  webkit().saveFilter(preparation->store, preparation->identifier.c_str(), source, nullptr,
                      compiled, preparation);
  g_bytes_unref(source);
}

// Kept from an earlier run, or not (the first run, a cache emptied, a file
// the engine no longer reads): then compiled, and kept for the next run.
void mappedFromCache(GObject* store, GAsyncResult* result, gpointer data) {
  filter = webkit().loadFilterFinish(reinterpret_cast<WebKitUserContentFilterStore*>(store), result,
                                     nullptr);
  auto* preparation = static_cast<Preparation*>(data);
  if (filter)
    finish(preparation);
  else
    compile(preparation);
}

}  // namespace

void prepareAddressFilter() {
  if (state != State::NotStarted) return;
  state = State::Compiling;
  auto* preparation = new Preparation;
  preparation->rules = disclaimer::privateAddressRules(build::disclaimerServiceBase);
  preparation->identifier = identifierFor(preparation->rules);
  preparation->folder = cacheFolder();
  if (preparation->folder.empty()) {
    GError* error = nullptr;
    char* folder = g_dir_make_tmp("kalvento-page-rules-XXXXXX", &error);
    if (!folder) {
      g_critical("No folder for the page's address rules: %s", error->message);
      g_clear_error(&error);
      delete preparation;
      state = State::Failed;
      return;
    }
    preparation->folder = folder;
    preparation->temporary = true;
    g_free(folder);
  }
  preparation->store = webkit().newFilterStore(preparation->folder.c_str());
  if (preparation->temporary)
    compile(preparation);
  else
    webkit().loadFilter(preparation->store, preparation->identifier.c_str(), nullptr,
                        mappedFromCache, preparation);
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
