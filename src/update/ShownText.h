// Texts from a manifest as the update window and the XML error box show
// them: bounded, since the manifest comes from the network and GTK needs
// time that grows with the square of a line's length to lay it out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace update {

// Lengths in characters.
inline constexpr std::size_t kShownLabelCharacters = 200;    // version, date
inline constexpr std::size_t kShownNotesCharacters = 20000;  // release notes, all lines
inline constexpr std::size_t kShownParserMessageCharacters = 300;

// The text as valid UTF-8 without bidirectional formatting characters (so it
// shows in the order it holds its characters: right-to-left letters are still
// laid out as their script asks, but no override can reorder the rest), each
// line shortened as the imprint preview shortens its lines, and the whole cut
// after maxCharacters characters; a cut ends in "…".
std::string shownManifestText(std::string_view text, std::size_t maxCharacters);

}  // namespace update
