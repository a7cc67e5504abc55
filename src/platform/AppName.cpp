/*
 * Gives GLib's application name, or a fixed fallback when GLib's is unset or empty.
 */
#include "platform/AppName.h"

#include <glib.h>

namespace platform {

std::string applicationName() {
  const char* name = g_get_application_name();
  if (name != nullptr && *name != '\0') return name;
  return "Kalvento";
}

}  // namespace platform
