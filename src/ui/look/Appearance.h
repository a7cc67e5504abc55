// Whether the program shows light or dark, and the news when it switches.
// It asks GTK for the dark variant of its theme when the desktop prefers
// dark, so that the windows and the program's own items match.
#pragma once

#include <gtkmm.h>

#include <cstdint>
#include <memory>

#include "platform/ColorScheme.h"

namespace ui {

class Appearance {
 public:
  // Starts following the desktop on first use.
  static Appearance& instance();

  bool dark() const { return dark_; }
  // Raised after every switch between light and dark.
  sigc::signal<void()>& signal_changed() { return changed_; }

  // Follows the settings portal on another bus (a test hosts its own portal).
  void followPortalOn(GDBusConnection* bus);

 private:
  Appearance();
  void reconsider();

  std::unique_ptr<platform::ColorSchemeWatch> portal_;
  bool dark_ = false;
  // The dark-variant setting as the user's GTK settings give it, and whether
  // the program is changing it itself.
  bool userDarkVariant_ = false;
  bool askingForVariant_ = false;
  sigc::signal<void()> changed_;
};

// The toolkit's dark-appearance query: whether GTK draws the windows dark.
inline bool isDarkAppearance() { return Appearance::instance().dark(); }

}  // namespace ui
