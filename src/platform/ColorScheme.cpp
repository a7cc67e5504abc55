/*
 * Turns the settings portal's color-scheme value into a ColorScheme, and decides from it whether
 * to ask GTK for a dark variant and whether GTK draws dark. A ColorSchemeWatch subscribes to the
 * portal's SettingChanged signal and watches the portal's bus name. When the name appears it calls
 * ReadOne, falling back to Read on an unknown-method error; when the name vanishes it resets to no
 * preference. Every path ends in update, which stores the scheme and calls the listener only on a
 * real change.
 */
#include "platform/ColorScheme.h"

#include <utility>

namespace platform {
namespace {

constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kSettings = "org.freedesktop.portal.Settings";
constexpr const char* kNamespace = "org.freedesktop.appearance";
constexpr const char* kKey = "color-scheme";
// A ReadOne that times out changes nothing, while a Read that times out resets the scheme to no
// preference.
constexpr int kCallTimeoutMs = 5000;

}  // namespace

ColorScheme colorSchemeFromVariant(GVariant* value) {
  // Read wraps the value in one more variant than ReadOne does.
  for (int depth = 0; value && depth < 3; ++depth) {
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32)) {
      const guint32 scheme = g_variant_get_uint32(value);
      // Only 0, 1 and 2 are the portal's values: a value of 5 gives NoPreference.
      return scheme <= 2 ? static_cast<ColorScheme>(scheme) : ColorScheme::NoPreference;
    }
    if (!g_variant_is_of_type(value, G_VARIANT_TYPE_VARIANT)) break;
    // g_variant_get_variant returns a new reference, released once the inner value is read.
    GVariant* inner = g_variant_get_variant(value);
    const ColorScheme scheme = colorSchemeFromVariant(inner);
    g_variant_unref(inner);
    return scheme;
  }
  return ColorScheme::NoPreference;
}

bool wantsDarkVariant(ColorScheme scheme, bool userSetting) {
  // Only a missing preference defers to the user's setting: Light gives false even when the user
  // asked for dark.
  if (scheme == ColorScheme::NoPreference) return userSetting;
  return scheme == ColorScheme::Dark;
}

bool drawsDark(std::string_view forcedTheme, std::string_view themeName, bool darkVariant) {
  const auto darkByName = [](std::string_view theme) {
    // "Adwaita:dark" ends in ":dark" and counts as dark, and so does "Foo-DARK", since the
    // comparison ignores case; "Mydark" lacks the separator and does not.
    constexpr std::size_t kSuffix = 5;  // "-dark", ":dark"
    if (theme.size() < kSuffix) return false;
    const std::string_view end = theme.substr(theme.size() - kSuffix);
    return (end[0] == '-' || end[0] == ':') && g_ascii_strncasecmp(end.data() + 1, "dark", 4) == 0;
  };
  // A forced theme decides alone: a forced "Adwaita" gives false even with the dark variant asked
  // for.
  if (!forcedTheme.empty()) return darkByName(forcedTheme);
  return darkVariant || darkByName(themeName);
}

ColorSchemeWatch::ColorSchemeWatch(GDBusConnection* bus, Listener listener)
    : listener_(std::move(listener)) {
  // Both branches hold a reference of their own, which the destructor releases; a failing
  // g_bus_get_sync leaves bus_ null.
  bus_ = bus ? G_DBUS_CONNECTION(g_object_ref(bus))
             : g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  // Without a bus nothing is subscribed or watched, the destructor returns early and the scheme
  // stays NoPreference.
  if (!bus_) return;  // no session bus: no preference
  cancellable_ = g_cancellable_new();
  // Matching on the namespace as the first argument passes only appearance settings;
  // settingChanged still checks the key.
  subscription_ = g_dbus_connection_signal_subscribe(
      bus_, kPortalName, kSettings, "SettingChanged", kPortalPath, kNamespace,
      G_DBUS_SIGNAL_FLAGS_NONE, &ColorSchemeWatch::settingChanged, this, nullptr);
  // Auto-start: a desktop starts its portal on demand.
  watch_ = g_bus_watch_name_on_connection(bus_, kPortalName, G_BUS_NAME_WATCHER_FLAGS_AUTO_START,
                                          &ColorSchemeWatch::portalAppeared,
                                          &ColorSchemeWatch::portalVanished, this, nullptr);
}

ColorSchemeWatch::~ColorSchemeWatch() {
  if (!bus_) return;
  // Cancelling first makes pending calls finish with a cancelled error, whose callbacks return
  // without touching this.
  g_cancellable_cancel(cancellable_);
  g_bus_unwatch_name(watch_);
  g_dbus_connection_signal_unsubscribe(bus_, subscription_);
  g_object_unref(cancellable_);
  g_object_unref(bus_);
}

void ColorSchemeWatch::read(const char* method, GAsyncReadyCallback answered) {
  g_dbus_connection_call(bus_, kPortalName, kPortalPath, kSettings, method,
                         g_variant_new("(ss)", kNamespace, kKey), G_VARIANT_TYPE("(v)"),
                         G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, cancellable_, answered, this);
}

void ColorSchemeWatch::portalAppeared(GDBusConnection*, const char*, const char*, gpointer self) {
  auto* watch = static_cast<ColorSchemeWatch*>(self);
  // Runs again on each reappearance, so a restarted portal is read afresh.
  watch->read("ReadOne", &ColorSchemeWatch::readOneAnswered);
}

void ColorSchemeWatch::portalVanished(GDBusConnection*, const char*, gpointer self) {
  static_cast<ColorSchemeWatch*>(self)->update(ColorScheme::NoPreference);
}

void ColorSchemeWatch::readOneAnswered(GObject* bus, GAsyncResult* result, gpointer self) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, &error);
  if (!reply) {
    // A cancelled call belongs to a watch that no longer exists.
    const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    const bool older = g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD);
    g_error_free(error);
    // Portals before version 2 know only Read.
    if (!cancelled && older)
      static_cast<ColorSchemeWatch*>(self)->read("Read", &ColorSchemeWatch::readAnswered);
    return;
  }
  static_cast<ColorSchemeWatch*>(self)->updateFromReply(reply);
}

void ColorSchemeWatch::readAnswered(GObject* bus, GAsyncResult* result, gpointer self) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, &error);
  if (!reply) {
    // Not cancelled: the portal has no such setting, which means no preference.
    const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    g_error_free(error);
    if (!cancelled) static_cast<ColorSchemeWatch*>(self)->update(ColorScheme::NoPreference);
    return;
  }
  static_cast<ColorSchemeWatch*>(self)->updateFromReply(reply);
}

void ColorSchemeWatch::settingChanged(GDBusConnection*, const char*, const char*, const char*,
                                      const char*, GVariant* parameters, gpointer self) {
  // Checked first, since g_variant_get with a format that does not match the parameters' type is
  // an error.
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ssv)"))) return;
  const char* space = nullptr;
  const char* key = nullptr;
  GVariant* value = nullptr;
  // The strings are borrowed from parameters; the variant is a new reference, released below.
  g_variant_get(parameters, "(&s&sv)", &space, &key, &value);
  if (g_strcmp0(space, kNamespace) == 0 && g_strcmp0(key, kKey) == 0)
    static_cast<ColorSchemeWatch*>(self)->update(colorSchemeFromVariant(value));
  g_variant_unref(value);
}

void ColorSchemeWatch::updateFromReply(GVariant* reply) {
  GVariant* value = nullptr;
  g_variant_get(reply, "(v)", &value);
  update(colorSchemeFromVariant(value));
  g_variant_unref(value);
  // The reply from g_dbus_connection_call_finish belongs to this watch and is released here.
  g_variant_unref(reply);
}

void ColorSchemeWatch::update(ColorScheme scheme) {
  // The scheme starts as NoPreference, so a first answer of no preference tells the listener
  // nothing.
  if (scheme == scheme_) return;
  scheme_ = scheme;
  if (listener_) listener_(scheme);
}

}  // namespace platform
