/*
 * Gives each caption of a set its own access key. Captions that already carry "&" reserve their
 * letters first; the others then take, in order, the first free letter, preferring word starts.
 * gtkMnemonic turns the result into GTK notation, and keys are compared after lower-casing.
 */
#include "i18n/AccessKeys.h"

#include <cctype>
#include <set>

#include "i18n/Language.h"

namespace i18n {
namespace {

bool usable(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
char folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Where the first free letter stands, word starts first; npos for none.
std::size_t freeLetter(const std::string& caption, const std::set<char>& taken) {
  // A word starts at the caption's beginning or after a space, hyphen or slash. For example, in
  // "Copy HTML" both C and H qualify on the first pass.
  auto startsWord = [&](std::size_t i) {
    return i == 0 || caption[i - 1] == ' ' || caption[i - 1] == '-' || caption[i - 1] == '/';
  };
  for (bool wordStartsOnly : {true, false})
    for (std::size_t i = 0; i < caption.size(); ++i)
      if (usable(caption[i]) && !taken.contains(folded(caption[i])) &&
          (!wordStartsOnly || startsWord(i)))
        return i;
  return std::string::npos;
}

}  // namespace

char accessKeyOf(std::string_view caption) {
  const std::size_t at = caption.find('&');
  // Only the first "&" counts. A trailing "&", or one before a character that is not a letter or
  // digit, gives no key.
  if (at == std::string_view::npos || at + 1 >= caption.size() || !usable(caption[at + 1]))
    return 0;
  return folded(caption[at + 1]);
}

std::vector<std::string> withAccessKeys(const std::vector<std::string>& captions) {
  std::set<char> taken;
  for (const std::string& caption : captions)
    if (const char key = accessKeyOf(caption)) taken.insert(key);
  std::vector<std::string> result;
  for (const std::string& caption : captions) {
    std::string marked = caption;
    // A caption with its own key keeps it unchanged, even when two such captions share a letter.
    // Only unmarked captions draw from the free letters.
    if (accessKeyOf(caption) == 0) {
      if (const std::size_t at = freeLetter(caption, taken); at != std::string::npos) {
        taken.insert(folded(caption[at]));
        marked.insert(at, "&");
      }
    }
    result.push_back(std::move(marked));
  }
  return result;
}

std::string gtkMnemonic(std::string_view caption) {
  std::string label;
  for (char c : caption) {
    if (c == '&')
      label += '_';
    else if (c == '_')
      label += "__";
    else
      label += c;
  }
  return label;
}

std::vector<std::string> menuBarTitles() {
  return withAccessKeys({Language::langMnuEdit(), Language::langHelp()});
}

}  // namespace i18n
