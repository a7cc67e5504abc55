/*
 * Builds the offline notice as one HTML string. Title and text pass through escaped, which
 * replaces &, <, > and double quotes with entities so that catalogue text cannot open a tag or end
 * an attribute.
 */
#include "disclaimer/UnreachablePage.h"

namespace disclaimer {
namespace {

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

std::string unreachablePage(const std::string& title, const std::string& text) {
  // Escaped once and used twice, as the page title and as the heading.
  const std::string t = escaped(title);
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + t +
         "</title><style>body{font-family:sans-serif;margin:2em;color:#000;background:#fff}"
         "h1{font-size:1.2em}</style></head><body><h1>" +
         t + "</h1><p>" + escaped(text) + "</p></body></html>";
}

}  // namespace disclaimer
