// A web address the user typed, as a link in the copied HTML.
#pragma once

#include <string>
#include <string_view>

namespace imprint {

// True for an http or https address with a host and nothing a link could
// not hold as it stands: no white space, control characters, quotes or
// angle brackets. Anything else stays text.
bool isLinkableWebAddress(std::string_view address);

// `<a href="address">address</a>`, with "&" written as "&amp;" in both.
std::string htmlLink(std::string_view address);

}  // namespace imprint
