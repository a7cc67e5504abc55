#include "platform/LibraryFunctions.h"

#include <gmodule.h>

namespace platform {

bool loadLibraryFunctions(const char* soname, std::span<const LibrarySymbol> symbols) {
  GModule* module = g_module_open(soname, G_MODULE_BIND_LAZY);
  if (!module) return false;
  for (const LibrarySymbol& symbol : symbols) {
    // A function pointer is stored through its address, as dlsym's users do.
    if (!g_module_symbol(module, symbol.name, static_cast<gpointer*>(symbol.slot))) return false;
  }
  g_module_make_resident(module);
  return true;
}

}  // namespace platform
