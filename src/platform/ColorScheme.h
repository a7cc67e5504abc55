// The desktop's light or dark preference, read from the settings portal
// (org.freedesktop.portal.Settings, "org.freedesktop.appearance"
// "color-scheme") and followed while it changes.
#pragma once

#include <gio/gio.h>

#include <functional>
#include <string_view>

namespace platform {

// The portal's values: 0 no preference, 1 dark, 2 light.
enum class ColorScheme { NoPreference = 0, Dark = 1, Light = 2 };

// The portal's answer as a scheme. Accepts the bare value, or the value
// wrapped in one or two variants (ReadOne, Read and SettingChanged differ);
// anything else counts as no preference.
ColorScheme colorSchemeFromVariant(GVariant* value);

// Whether the program asks GTK for the dark variant of its theme
// (gtk-application-prefer-dark-theme): yes when the desktop prefers dark, no
// when it prefers light, and as the user's GTK settings say without a
// preference.
bool wantsDarkVariant(ColorScheme scheme, bool userSetting);

// Whether GTK draws the windows dark, the one appearance the program's own
// items follow. A theme forced by GTK_THEME ("Adwaita", "Adwaita:dark") is
// the one in force and the variant setting does not count; otherwise the
// theme setting is, in its dark variant when asked for. A theme is dark by
// name when it ends in "-dark" or ":dark" (any case).
bool drawsDark(std::string_view forcedTheme, std::string_view themeName, bool darkVariant);

// Follows the portal on a bus: reads the scheme when the portal appears,
// listens for its changes, and forgets the preference when it goes away.
// All answers arrive asynchronously on the thread's main context.
class ColorSchemeWatch {
 public:
  using Listener = std::function<void(ColorScheme)>;

  // bus: the connection to follow the portal on; nullptr for the session bus.
  // The listener hears every change of the scheme.
  ColorSchemeWatch(GDBusConnection* bus, Listener listener);
  ~ColorSchemeWatch();
  ColorSchemeWatch(const ColorSchemeWatch&) = delete;
  ColorSchemeWatch& operator=(const ColorSchemeWatch&) = delete;

  ColorScheme scheme() const { return scheme_; }

 private:
  static void portalAppeared(GDBusConnection* bus, const char* name, const char* owner,
                             gpointer self);
  static void portalVanished(GDBusConnection* bus, const char* name, gpointer self);
  static void settingChanged(GDBusConnection* bus, const char* sender, const char* path,
                             const char* interface, const char* signal, GVariant* parameters,
                             gpointer self);
  static void readOneAnswered(GObject* bus, GAsyncResult* result, gpointer self);
  static void readAnswered(GObject* bus, GAsyncResult* result, gpointer self);
  void read(const char* method, GAsyncReadyCallback answered);
  void update(ColorScheme scheme);
  // Takes a Read or ReadOne answer, (v), and releases it.
  void updateFromReply(GVariant* reply);

  GDBusConnection* bus_ = nullptr;
  GCancellable* cancellable_ = nullptr;
  guint watch_ = 0;
  guint subscription_ = 0;
  ColorScheme scheme_ = ColorScheme::NoPreference;
  Listener listener_;
};

}  // namespace platform
