// The small page the disclaimer preview shows when the service cannot be
// reached, in the program's language rather than the web engine's English.
#pragma once

#include <string>

namespace disclaimer {

// A complete HTML page with the title as its title and heading and the text
// below; both are escaped.
std::string unreachablePage(const std::string& title, const std::string& text);

}  // namespace disclaimer
