// The five link styles and the HTML snippet the user copies into a web page.
#pragma once

#include <string>
#include <string_view>

namespace disclaimer {

// Style 0 is the text link; styles 1 to 4 are the service's four badges.
inline constexpr int kTextLinkStyle = 0;
inline constexpr int kFirstBadgeStyle = 1;
inline constexpr int kLastBadgeStyle = 4;

// The <img> tag of badge style 1..4, pointing at the service's badge picture;
// empty for any other style.
std::string badgeTag(int style);

// What the anchor holds: the badge tag for styles 1..4, otherwise the text
// link's text (so the anchor is never left empty).
std::string linkContent(int style, std::string_view disclaimerText);

// The whole anchor element. The iFrame name is the user's own HTML and goes in
// exactly as typed, without escaping.
std::string snippet(std::string_view address, std::string_view content, bool useIFrame,
                    std::string_view iFrameName);

}  // namespace disclaimer
