// What the program says about an address the e-mail verifier rejected.
#pragma once

#include <optional>
#include <string>

namespace imprint {

// The message for a verifier code from 1 to 16; nothing for 0 (accepted)
// and for any other code, which the program ignores.
std::optional<std::string> emailCheckMessage(int code);

}  // namespace imprint
