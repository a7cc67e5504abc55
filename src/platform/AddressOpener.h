// Hands a web or mailto: address to the desktop's default handler.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Opens the address with the desktop's default handler and returns at once.
// When the desktop has no program for it, or the program cannot be started,
// the failure handler hears of it (setFailureHandler).
// A text without a scheme (a bare host name) is opened as an http address.
void openAddress(const std::string& address);

// Told the address (with its scheme) that the desktop could not open, so that
// the program can say so; an empty function forgets it.
using FailureHandler = std::function<void(const std::string& address)>;
void setFailureHandler(FailureHandler handler);

// Replaces the real opener, for example with one that records the addresses.
// An empty function restores the desktop's handler. The handler receives the
// address as it would be opened, that is with the scheme added where missing.
using AddressHandler = std::function<void(const std::string& address)>;
void setAddressHandler(AddressHandler handler);

// The address with "http://" put in front when it has no scheme of its own
// (letters, digits, "+", "-" or "." before a ":", starting with a letter).
// The empty text stays empty.
std::string addressWithScheme(const std::string& address);

}  // namespace platform
