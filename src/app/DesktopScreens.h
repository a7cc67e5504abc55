// The screens as the desktop reports them, for the hardware report.
#pragma once

#include "app/AppOnly.h"

#include <vector>

#include "support/ScreenSource.h"

namespace app {

// Every monitor of the default display with its size and colour depth.
std::vector<support::ScreenInfo> desktopScreens();

}  // namespace app
