// A stand-in for the desktop's settings portal, run as its own process on a
// test's bus: owns org.freedesktop.portal.Desktop and answers ReadOne and
// Read for "org.freedesktop.appearance" "color-scheme".
//
//   fake_settings_portal <scheme> [--read-only]
//
// --read-only plays an older portal that knows only Read. Prints "ready"
// once it owns the name. Lines on standard input change the scheme ("0",
// "1", "2": the new value, announced by SettingChanged) or announce a change
// of another setting ("other"); end of input ends the program.
#include <gio/gio.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The object path on which the settings interface is registered and from which signals are sent.
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kInterface = "org.freedesktop.portal.Settings";
constexpr const char* kIntrospection =
    "<node><interface name='org.freedesktop.portal.Settings'>"
    "<method name='ReadOne'><arg type='s' direction='in'/><arg type='s' direction='in'/>"
    "<arg type='v' direction='out'/></method>"
    "<method name='Read'><arg type='s' direction='in'/><arg type='s' direction='in'/>"
    "<arg type='v' direction='out'/></method>"
    "<signal name='SettingChanged'><arg type='s'/><arg type='s'/><arg type='v'/></signal>"
    "</interface></node>";

// Shared by main, the method handler and the input handler; scheme is the value every answer and
// change announcement carries.
guint32 scheme = 0;
bool readOnly = false;
GMainLoop* loop = nullptr;
GDBusConnection* bus = nullptr;

void answer(GDBusConnection*, const char*, const char*, const char*, const char* method,
            GVariant* parameters, GDBusMethodInvocation* invocation, gpointer) {
  const char* space = nullptr;
  const char* key = nullptr;
  // &s borrows the strings from parameters, so nothing is freed.
  g_variant_get(parameters, "(&s&s)", &space, &key);
  const bool readOne = std::strcmp(method, "ReadOne") == 0;
  // With --read-only, ReadOne fails with UnknownMethod before any key is checked.
  if (readOne && readOnly) {
    g_dbus_method_invocation_return_dbus_error(
        invocation, "org.freedesktop.DBus.Error.UnknownMethod", "No such method");
    return;
  }
  // Any namespace and key other than the colour scheme gets NotFound.
  if (std::strcmp(space, "org.freedesktop.appearance") != 0 ||
      std::strcmp(key, "color-scheme") != 0) {
    g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.portal.Error.NotFound",
                                               "Requested setting not found");
    return;
  }
  GVariant* value = g_variant_new_uint32(scheme);
  // Read wraps the value in one more variant than ReadOne.
  if (!readOne) value = g_variant_new_variant(value);
  // For scheme 1, ReadOne returns (v) holding u 1, and Read returns (v) holding a v that holds u
  // 1.
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(v)", value));
}

void announce(const char* space, guint32 value) {
  // A null destination broadcasts the signal; its value is a plain uint32 in one variant.
  g_dbus_connection_emit_signal(
      bus, nullptr, kPath, kInterface, "SettingChanged",
      g_variant_new("(ssv)", space, "color-scheme", g_variant_new_uint32(value)), nullptr);
  // Flushing puts the signal on the bus before "done" is printed, which the test waits for.
  g_dbus_connection_flush_sync(bus, nullptr, nullptr);
}

gboolean commandArrived(GIOChannel* channel, GIOCondition, gpointer) {
  char* line = nullptr;
  // End of input (the G_IO_HUP case) or a read error quits the main loop, which ends the program.
  if (g_io_channel_read_line(channel, &line, nullptr, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
    g_main_loop_quit(loop);
    return G_SOURCE_REMOVE;
  }
  g_strstrip(line);
  if (std::strcmp(line, "other") == 0) {
    announce("org.example.other", 1);
  } else if (*line) {
    scheme = static_cast<guint32>(std::strtoul(line, nullptr, 10));
    announce("org.freedesktop.appearance", scheme);
  }
  // "done" follows every line, so the sender can wait for each command to finish.
  std::printf("done\n");
  std::fflush(stdout);
  g_free(line);
  return G_SOURCE_CONTINUE;
}

void nameAcquired(GDBusConnection*, const char*, gpointer) {
  // Printed only once the name is owned; the test waits for it before using the portal.
  std::printf("ready\n");
  std::fflush(stdout);
}

void nameLost(GDBusConnection*, const char*, gpointer) {
  std::fprintf(stderr, "fake portal: cannot own the portal's name\n");
  // If the name cannot be owned or is lost, the program exits with 2.
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <scheme> [--read-only]\n", argv[0]);
    return 2;
  }
  scheme = static_cast<guint32>(std::strtoul(argv[1], nullptr, 10));
  // Only the second argument is checked for the flag.
  readOnly = argc > 2 && std::strcmp(argv[2], "--read-only") == 0;

  GError* error = nullptr;
  bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    std::fprintf(stderr, "fake portal: %s\n", error->message);
    return 2;
  }
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
  // Only method calls are handled: the interface has no properties.
  static const GDBusInterfaceVTable vtable = {answer, nullptr, nullptr, {}};
  g_dbus_connection_register_object(bus, kPath, node->interfaces[0], &vtable, nullptr, nullptr,
                                    nullptr);
  g_bus_own_name_on_connection(bus, "org.freedesktop.portal.Desktop", G_BUS_NAME_OWNER_FLAGS_NONE,
                               nameAcquired, nameLost, nullptr, nullptr);

  GIOChannel* input = g_io_channel_unix_new(0);
  // Watches standard input for both data and hang-up.
  g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), commandArrived, nullptr);
  loop = g_main_loop_new(nullptr, FALSE);
  g_main_loop_run(loop);
  return 0;
}
