#include "update/SoupLibrary.h"

#include <gmodule.h>

namespace update {
namespace {

// The soname of libsoup 3, the one the web engine (WebKitGTK 4.1) uses too:
// libsoup 2 in the same process would abort it.
constexpr const char* kLibrary = "libsoup-3.0.so.0";

struct Symbol {
  const char* name;
  void* slot;
};

const SoupFunctions* load() {
  GModule* module = g_module_open(kLibrary, G_MODULE_BIND_LAZY);
  if (!module) return nullptr;
  static SoupFunctions f;
#define KALVENTO_SOUP_SYMBOL(member, function) {#function, &f.member},
  const Symbol symbols[] = {KALVENTO_SOUP_FUNCTIONS(KALVENTO_SOUP_SYMBOL)};
#undef KALVENTO_SOUP_SYMBOL
  for (const Symbol& symbol : symbols) {
    // A function pointer is stored through its address, as dlsym's users do.
    if (!g_module_symbol(module, symbol.name, static_cast<gpointer*>(symbol.slot))) return nullptr;
  }
  // Its types stay registered with GObject for the rest of the run.
  g_module_make_resident(module);
  return &f;
}

}  // namespace

const SoupFunctions* soup() {
  static const SoupFunctions* const functions = load();
  return functions;
}

}  // namespace update
