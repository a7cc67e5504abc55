/*
 * Decides whether typed text may become a link and writes that link, escaping only ampersands.
 */
#include "imprint/HtmlLink.h"

#include <glib.h>

#include <algorithm>

namespace imprint {
namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         g_ascii_strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

}  // namespace

bool isLinkableWebAddress(std::string_view address) {
  std::string_view rest;
  // At most one scheme matches; without either, rest stays empty and the address is refused.
  for (std::string_view scheme : {"http://", "https://"})
    if (startsWithIgnoringCase(address, scheme)) rest = address.substr(scheme.size());
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
    return false;
  // The scan covers the whole address, scheme included, and rejects any space or control byte.
  return std::none_of(address.begin(), address.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7f || c == '"' || c == '\'' || c == '<' || c == '>' ||
           c == '`' || c == '\\';
  });
}

std::string htmlLink(std::string_view address) {
  std::string escaped;
  for (char c : address) {
    if (c == '&')
      escaped += "&amp;";
    else
      escaped += c;
  }
  return "<a href=\"" + escaped + "\">" + escaped + "</a>";
}

}  // namespace imprint
