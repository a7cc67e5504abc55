#include "ui/WebEngine.h"

#include <gmodule.h>

namespace ui {
namespace {

// The soname of WebKitGTK 4.1 (the one built on libsoup 3, like the rest of
// the program; 4.0 would bring libsoup 2 into the process and abort it).
constexpr const char* kLibrary = "libwebkit2gtk-4.1.so.0";

template <typename Function>
bool resolve(GModule* module, const char* name, Function& function) {
  gpointer symbol = nullptr;
  if (!g_module_symbol(module, name, &symbol)) return false;
  function = reinterpret_cast<Function>(symbol);
  return true;
}

WebEngine* load() {
  GModule* module = g_module_open(kLibrary, G_MODULE_BIND_LAZY);
  if (!module) return nullptr;
  static WebEngine engine;
  const bool complete = resolve(module, "webkit_web_view_new", engine.newWebView) &&
                        resolve(module, "webkit_web_view_load_uri", engine.loadUri) &&
                        resolve(module, "webkit_web_view_execute_editing_command",
                                engine.executeEditingCommand);
  if (!complete) return nullptr;
  g_module_make_resident(module);
  return &engine;
}

}  // namespace

const WebEngine* WebEngine::get() {
  static const WebEngine* engine = load();
  return engine;
}

}  // namespace ui
