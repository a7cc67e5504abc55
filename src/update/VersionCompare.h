// Deciding whether one free-form version text is newer than another, by
// cutting both into runs of digits, dots and other characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace update {

inline constexpr int kNumberKind = 1;
inline constexpr int kTextKind = 2;
inline constexpr int kDotKind = 3;

// 1 for a non-empty run of ASCII digits, 3 for exactly ".", 2 for anything
// else (the empty piece and blanks included).
int getCharType(std::string_view piece);

// Replaces the tokens with those of the text: runs of one kind, every dot on
// its own. The empty text gives one empty token.
void splitVersion(std::string_view text, std::vector<std::string>& tokens);

// True when the candidate is newer than the current version. Numbers compare
// by value whatever their length; text compares bytewise; a trailing dot or
// number makes a version newer, a trailing text (a pre-release suffix) older.
bool compareVersion(std::string_view candidate, std::string_view current);

}  // namespace update
