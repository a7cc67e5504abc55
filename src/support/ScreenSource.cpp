/*
 * Keeps one process-wide screen source in a function-local static. setScreenSource replaces it,
 * and currentScreens calls it or returns no screens while it is empty.
 */
#include "support/ScreenSource.h"

#include <utility>

namespace support {
namespace {

ScreenSource& installedSource() {
  static ScreenSource source;
  return source;
}

}  // namespace

void setScreenSource(ScreenSource source) { installedSource() = std::move(source); }

std::vector<ScreenInfo> currentScreens() {
  const ScreenSource& source = installedSource();
  return source ? source() : std::vector<ScreenInfo>{};
}

}  // namespace support
