// The red of texts that say something is wrong or due (an update, an error),
// as strong against the window's background as WCAG AA asks of text (4.5:1)
// in either appearance: GTK's Adwaita draws windows #F6F5F4 in light and
// #353535 in dark. Pure red reaches about 4:1 and 3:1 there.
#pragma once

#include <cstdint>

#include "ui/look/Appearance.h"

namespace ui {

inline constexpr std::uint32_t kAlertRedOnLight = 0xC00000;
inline constexpr std::uint32_t kAlertRedOnDark = 0xFF7B72;

inline std::uint32_t alertRed() { return isDarkAppearance() ? kAlertRedOnDark : kAlertRedOnLight; }

}  // namespace ui
