// Hands a web or mailto: address to the desktop's default handler.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Opens the address with the desktop's default handler and returns at once.
// Failures are silent: the desktop's own behaviour is all that happens.
void openAddress(const std::string& address);

// Replaces the real opener, for example with one that records the addresses.
// An empty function restores the desktop's handler.
using AddressHandler = std::function<void(const std::string& address)>;
void setAddressHandler(AddressHandler handler);

}  // namespace platform
