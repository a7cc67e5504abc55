/*
 * Builds the anchor the user copies. linkContent picks either the image tag of a badge or the link
 * text. snippet wraps that content in an <a> pointing at the address, with a target attribute only
 * when an iFrame is used.
 */
#include "disclaimer/LinkSnippet.h"

#include <array>

#include "BuildConfig.h"

namespace disclaimer {

namespace {

// The service's badge pictures. The third has no extension: that is how the
// service names it.
constexpr std::array<const char*, 4> kBadgePaths{"/images/dis_01.gif", "/images/d_aniblack.gif",
                                                 "/images/d_aniwhite", "/images/d_gold.gif"};

bool isBadgeStyle(int style) { return style >= kFirstBadgeStyle && style <= kLastBadgeStyle; }

}  // namespace

std::string badgeTag(int style) {
  if (!isBadgeStyle(style)) return {};
  std::string tag = "<img src=\"";
  tag += build::disclaimerServiceBase;
  // Style 1 maps to index 0, so styles 1 to 4 take the four paths in order; the range check above
  // keeps the index inside the array.
  tag += kBadgePaths[static_cast<std::size_t>(style - kFirstBadgeStyle)];
  tag += "\" width=\"80\" height=\"20\" border=0 alt=\"disclaimer\">";
  return tag;
}

std::string linkContent(int style, std::string_view disclaimerText) {
  if (isBadgeStyle(style)) return badgeTag(style);
  return std::string(disclaimerText);
}

std::string snippet(std::string_view address, std::string_view content, bool useIFrame,
                    std::string_view iFrameName) {
  std::string html = "<a href=\"";
  html += address;
  if (useIFrame) {
    html += "\" target=\"";
    html += iFrameName;
  }
  html += "\">";
  html += content;
  html += "</a>";
  return html;
}

}  // namespace disclaimer
