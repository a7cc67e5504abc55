// The text form of the settings file: one "name=value" line per record, written with LF
// line ends, UTF-8, no header. Pure functions, no file access.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace EasyPrefs {

// A line ends at LF, at CR LF or at a lone CR (as an old editor may have written it).
// Where the line starting at `start` ends (its line end excluded), and where the next
// line starts.
inline std::size_t lineEndFrom(std::string_view content, std::size_t start) {
  const std::size_t end = content.find_first_of("\r\n", start);
  return end == std::string_view::npos ? content.size() : end;
}
inline std::size_t nextLineStart(std::string_view content, std::size_t lineEnd) {
  if (lineEnd >= content.size()) return content.size();
  const bool crLf = content[lineEnd] == '\r' && lineEnd + 1 < content.size() &&
                    content[lineEnd + 1] == '\n';
  return lineEnd + (crLf ? 2 : 1);
}

// One line of the file without its line end: the name is the text before the first "="
// (the whole line when it has none), the value everything after it. Both are the file's
// bytes as they stand.
struct PrefLine {
  std::string_view name;
  std::string_view value;
};
PrefLine splitPrefLine(std::string_view line);

// Calls visit(line) for each line of the content in order, without its line end. Text
// after the last line end is a line; a line end ending the content starts none.
template <typename Visit>
void forEachLine(std::string_view content, Visit&& visit) {
  for (std::size_t start = 0; start < content.size();) {
    const std::size_t end = lineEndFrom(content, start);
    visit(content.substr(start, end - start));
    start = nextLineStart(content, end);
  }
}

// Appends "name=value" and LF. Invalid UTF-8 and NUL bytes become U+FFFD and line breaks
// inside a name or value become spaces, so that one record always stays one valid line.
void appendRecord(std::string& out, std::string_view name, std::string_view value);

// The records of a settings file, in file order; names[i] goes with items[i].
struct PrefRecords {
  std::vector<std::string> names;
  std::vector<std::string> items;
};

// The whole file at once, line by line as above, every text made valid UTF-8 (invalid
// sequences and NUL bytes as U+FFFD) so that it is safe for a text field.
PrefRecords parsePrefFile(std::string_view content);

// The file content for the records, each written by appendRecord.
std::string formatPrefFile(const std::vector<std::string>& names,
                           const std::vector<std::string>& items);

// The text as valid UTF-8: invalid sequences and NUL bytes replaced by U+FFFD.
std::string makeValidUtf8(std::string_view text);
// True when makeValidUtf8 would change nothing.
bool isValidUtf8(std::string_view text);

}  // namespace EasyPrefs
