// What the preview area shows of a rendered imprint.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace imprint {

// Lines longer than this many characters are shown shortened in the
// preview: GTK lays out a long unbroken line in time that grows with the
// square of its length, so one pasted megabyte would freeze the window.
// Only the preview is shortened; the fields, the saved settings and the
// copied HTML keep every character.
inline constexpr std::size_t kPreviewLineLimit = 2000;

// Each line of more than maxCharacters characters is cut there and ends in "…".
std::string shortenLongLines(std::string_view text, std::size_t maxCharacters = kPreviewLineLimit);

// The text's first maxCharacters UTF-8 characters; all of it when shorter.
std::string_view leadingCharacters(std::string_view text, std::size_t maxCharacters);

}  // namespace imprint
