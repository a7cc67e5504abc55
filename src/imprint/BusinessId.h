// Whether a text looks like a German business identification number
// (Wirtschafts-Identifikationsnummer).
#pragma once

#include <string_view>

namespace imprint {

// True for "DE", nine digits, "-" and a five-digit distinguishing number
// ("DE123456789-00001"). Spaces around the hyphen and letter case are
// ignored. Only a hint for the user: the text is kept as typed either way.
bool looksLikeBusinessId(std::string_view text);

}  // namespace imprint
