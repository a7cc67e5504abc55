// Which addresses taken from a manifest may be handed to the browser.
#pragma once

#include <string_view>

namespace update {

// True for an http:// or https:// address (scheme in any letter case) with
// something after the scheme and no blanks or control characters; a manifest
// cannot make the program open files, mail or custom schemes.
bool isWebAddress(std::string_view address);

}  // namespace update
