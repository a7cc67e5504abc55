#include "update/WebAddress.h"

#include <glib.h>

#include <algorithm>
#include <string>

namespace update {
namespace {

bool isBlankOrControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7F;
}

}  // namespace

bool isWebAddress(std::string_view address) {
  // GLib's parser stops at a NUL and lets blanks through: both are refused first.
  if (std::any_of(address.begin(), address.end(), isBlankOrControl)) return false;
  GUri* uri = g_uri_parse(std::string(address).c_str(), G_URI_FLAGS_NONE, nullptr);
  if (!uri) return false;
  const std::string scheme = g_uri_get_scheme(uri);  // lower case
  const char* host = g_uri_get_host(uri);
  const bool web = (scheme == "http" || scheme == "https") && host && *host;
  g_uri_unref(uri);
  return web;
}

}  // namespace update
