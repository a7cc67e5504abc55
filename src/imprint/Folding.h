// Texts compared as people mean them, not as they typed them.
#pragma once

#include <string>
#include <string_view>

namespace imprint {

// The text with letter case folded and spaces, tabs and dots left out:
// "e. V." and "E.V." both become "ev".
std::string foldForComparison(std::string_view text);

}  // namespace imprint
