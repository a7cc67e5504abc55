#include "platform/AddressOpener.h"

#include <gio/gio.h>

#include <utility>

namespace platform {
namespace {

AddressHandler& currentHandler() {
  static AddressHandler handler;
  return handler;
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool startsWithScheme(const std::string& address) {
  if (address.empty() || !isAsciiLetter(address[0])) return false;
  for (char c : address) {
    if (c == ':') return true;
    if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return false;
}

void launchWithDesktop(const std::string& address) {
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(address.c_str(), nullptr, &error)) {
    // Nothing is reported: without a handler the desktop simply does nothing.
    g_clear_error(&error);
  }
}

}  // namespace

std::string addressWithScheme(const std::string& address) {
  if (address.empty() || startsWithScheme(address)) return address;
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

}  // namespace platform
