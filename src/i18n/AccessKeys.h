// Keyboard access keys (mnemonics) for the captions one window shows at the
// same time: each caption gets a letter no other caption of the set uses, in
// whatever language the captions are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace i18n {

// The captions with "&" before the letter chosen for each. A caption that
// brings its own "&" keeps it; the others take, in order, the first free
// letter that starts a word, else any free letter (ASCII letters and digits,
// compared without case). A caption with no free letter left stays without.
std::vector<std::string> withAccessKeys(const std::vector<std::string>& captions);

// The access key of a caption in "&" notation, lower case; 0 when it has none.
char accessKeyOf(std::string_view caption);

// A caption in GTK's notation: "&" becomes "_", a literal "_" is doubled.
std::string gtkMnemonic(std::string_view caption);

// The main window's menu titles with their access keys: "&Edit" and "&Help"
// (German "&Bearbeiten" and "&Hilfe").
std::vector<std::string> menuBarTitles();

}  // namespace i18n
