// The text form of the settings file: one "name=value" line per record, LF line ends,
// UTF-8, no header. Pure functions, no file access.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace EasyPrefs {

// The records of a settings file, in file order; names[i] goes with items[i].
struct PrefRecords {
  std::vector<std::string> names;
  std::vector<std::string> items;
};

// Splits file content into records. The name is the text before the first "=" (the whole
// line when it has none), the value everything after it. A CR ending a line is dropped;
// invalid UTF-8 and NUL bytes become U+FFFD so that every text is safe for a text field.
PrefRecords parsePrefFile(std::string_view content);

// The file content for the records. Line breaks inside a name or value are written as spaces,
// so that one record always stays one line.
std::string formatPrefFile(const std::vector<std::string>& names,
                           const std::vector<std::string>& items);

// The text as valid UTF-8: invalid sequences and NUL bytes replaced by U+FFFD.
std::string makeValidUtf8(std::string_view text);

}  // namespace EasyPrefs
