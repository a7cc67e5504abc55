#include "platform/AddressOpener.h"

#include <gio/gio.h>

#include <utility>

namespace platform {
namespace {

AddressHandler& currentHandler() {
  static AddressHandler handler;
  return handler;
}

FailureHandler& failureHandler() {
  static FailureHandler handler;
  return handler;
}

void launchWithDesktop(const std::string& address) {
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(address.c_str(), nullptr, &error)) {
    // GLib's message is English and technical: the program says it in its
    // own words.
    g_clear_error(&error);
    if (const FailureHandler& handler = failureHandler()) handler(address);
  }
}

}  // namespace

std::string addressWithScheme(const std::string& address) {
  if (address.empty() || g_uri_peek_scheme(address.c_str())) return address;
  // The desktop cannot open a bare host name such as "www.orvik.example".
  return "http://" + address;
}

void openAddress(const std::string& address) {
  const std::string full = addressWithScheme(address);
  if (const AddressHandler& handler = currentHandler()) {
    handler(full);
    return;
  }
  launchWithDesktop(full);
}

void setAddressHandler(AddressHandler handler) { currentHandler() = std::move(handler); }

void setFailureHandler(FailureHandler handler) { failureHandler() = std::move(handler); }

}  // namespace platform
