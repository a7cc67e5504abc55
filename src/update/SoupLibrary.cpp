#include "update/SoupLibrary.h"

#include "platform/LibraryFunctions.h"

namespace update {
namespace {

// The soname of libsoup 3, the one the web engine (WebKitGTK 4.1) uses too:
// libsoup 2 in the same process would abort it.
constexpr const char* kLibrary = "libsoup-3.0.so.0";

const SoupFunctions* load() {
  static SoupFunctions f;
#define KALVENTO_SOUP_SYMBOL(member, function) {#function, &f.member},
  const platform::LibrarySymbol symbols[] = {KALVENTO_SOUP_FUNCTIONS(KALVENTO_SOUP_SYMBOL)};
#undef KALVENTO_SOUP_SYMBOL
  return platform::loadLibraryFunctions(kLibrary, symbols) ? &f : nullptr;
}

}  // namespace

const SoupFunctions* soup() {
  static const SoupFunctions* const functions = load();
  return functions;
}

}  // namespace update
