#include "ui/WebEngine.h"

#include <gio/gio.h>
#include <gmodule.h>

#include <utility>

namespace ui {

// The soname of WebKitGTK 4.1 (the one built on libsoup 3, like the rest of
// the program; 4.0 would bring libsoup 2 into the process and abort it).
constexpr const char* kLibrary = "libwebkit2gtk-4.1.so.0";

struct WebEngineLoader {
  template <typename Function>
  static bool resolve(GModule* module, const char* name, Function& function) {
    gpointer symbol = nullptr;
    if (!g_module_symbol(module, name, &symbol)) return false;
    function = reinterpret_cast<Function>(symbol);
    return true;
  }

  static WebEngine* load() {
    GModule* module = g_module_open(kLibrary, G_MODULE_BIND_LAZY);
    if (!module) return nullptr;
    static WebEngine engine;
    const bool complete =
        resolve(module, "webkit_web_context_new", engine.newContext) &&
        resolve(module, "webkit_web_view_new_with_context", engine.newViewWithContext) &&
        resolve(module, "webkit_web_view_load_uri", engine.loadUri) &&
        resolve(module, "webkit_web_view_execute_editing_command", engine.executeEditingCommand);
    if (!complete) return nullptr;
    g_module_make_resident(module);
    return &engine;
  }
};

void WebEngine::loadInBackground(sigc::slot<void()> loaded) {
  // The worker opens the library once more; the module stays resident, so
  // get() on the main loop then only resolves the symbols.
  auto* slot = new sigc::slot<void()>(std::move(loaded));
  GTask* task = g_task_new(nullptr, nullptr, [](GObject*, GAsyncResult*, gpointer data) {
    auto* done = static_cast<sigc::slot<void()>*>(data);
    (*done)();
    delete done;
  }, slot);
  g_task_run_in_thread(task, [](GTask* task, gpointer, gpointer, GCancellable*) {
    if (GModule* module = g_module_open(kLibrary, G_MODULE_BIND_LAZY)) {
      g_module_make_resident(module);
      g_module_close(module);
    }
    g_task_return_boolean(task, true);
  });
  g_object_unref(task);
}

const WebEngine* WebEngine::get() {
  static const WebEngine* engine = WebEngineLoader::load();
  return engine;
}

GtkWidget* WebEngine::createView() const {
  // One context for the whole run: its web and network processes serve
  // every view, and survive a main window that is closed and opened again.
  static GObject* context = newContext();
  return newViewWithContext(context);
}

}  // namespace ui
