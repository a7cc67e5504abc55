// Where the support texts learn about the screens: the window layer installs
// the desktop's answer, tests install their own.
#pragma once

#include <functional>
#include <vector>

namespace support {

struct ScreenInfo {
  int width, height, depth;  // Pixels, pixels, bits a pixel.
};

using ScreenSource = std::function<std::vector<ScreenInfo>()>;

// An empty function restores the default, which knows no screens.
void setScreenSource(ScreenSource source);

// The screens as the installed source reports them now.
std::vector<ScreenInfo> currentScreens();

}  // namespace support
