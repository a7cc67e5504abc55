// Functions of a library the program loads when it first needs it, instead
// of linking it: a library linked is loaded and relocated at every start.
#pragma once

#include <span>

namespace platform {

// A function's name in the library and the place for its address.
struct LibrarySymbol {
  const char* name;
  void* slot;
};

// Opens the library by its soname and fills every slot; the library then
// stays loaded for the rest of the run, since the types it registers with
// GObject outlive any caller. False when the library or a function is missing.
bool loadLibraryFunctions(const char* soname, std::span<const LibrarySymbol> symbols);

}  // namespace platform
