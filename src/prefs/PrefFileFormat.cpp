/*
 * Reads and writes the settings file's text form. parsePrefFile splits the content into lines,
 * cuts each at its first "=" and stores name and value as valid UTF-8 in two parallel vectors.
 * formatPrefFile walks those vectors back through appendRecord, which keeps each record on a
 * single valid line.
 */
#include "prefs/PrefFileFormat.h"

#include <glib.h>

#include <algorithm>

namespace EasyPrefs {

bool isValidUtf8(std::string_view text) {
  // g_utf8_validate_len counts NUL bytes as invalid, so they are replaced as well.
  return g_utf8_validate_len(text.data(), text.size(), nullptr);
}

std::string makeValidUtf8(std::string_view text) {
  // Text that is already valid is copied straight, without a round trip through glib's allocation.
  if (isValidUtf8(text)) return std::string(text);
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string result(valid);
  g_free(valid);
  return result;
}

PrefLine splitPrefLine(std::string_view line) {
  const std::size_t equals = line.find('=');
  // With no "=" the whole line is the name and the value is empty: "Theme" gives name "Theme",
  // value "".
  if (equals == std::string_view::npos) return {line, {}};
  // Only the first "=" splits, so a value may hold more: "Link=a=b" gives name "Link", value
  // "a=b".
  return {line.substr(0, equals), line.substr(equals + 1)};
}

PrefRecords parsePrefFile(std::string_view content) {
  PrefRecords records;
  // An empty line inside the content becomes a record with an empty name and value, which
  // formatPrefFile writes back as "=".
  forEachLine(content, [&](std::string_view line) {
    const PrefLine record = splitPrefLine(line);
    // Names and values are pushed in the same step, so names[i] always goes with items[i].
    records.names.push_back(makeValidUtf8(record.name));
    records.items.push_back(makeValidUtf8(record.value));
  });
  return records;
}

namespace {

void appendAsOneLine(std::string& out, std::string_view text) {
  // Only the newly appended text is scanned below, so earlier records and their line feeds stay
  // untouched.
  const std::size_t from = out.size();
  if (isValidUtf8(text))
    out.append(text);  // the usual case: no copy on the way
  else
    out.append(makeValidUtf8(text));
  // CR and LF are single ASCII bytes and never occur inside a multibyte sequence, so replacing
  // them byte by byte keeps the UTF-8 valid: "a\r\nb" becomes "a  b".
  std::replace_if(
      out.begin() + std::ptrdiff_t(from), out.end(), [](char c) { return c == '\n' || c == '\r'; },
      ' ');
}

}  // namespace

void appendRecord(std::string& out, std::string_view name, std::string_view value) {
  appendAsOneLine(out, name);
  out.push_back('=');
  appendAsOneLine(out, value);
  out.push_back('\n');
}

std::string formatPrefFile(const std::vector<std::string>& names,
                           const std::vector<std::string>& items) {
  std::string out;
  // Entries of the longer vector beyond the shorter's length are not written: three names and two
  // values give two lines.
  const std::size_t count = std::min(names.size(), items.size());
  for (std::size_t i = 0; i < count; ++i) appendRecord(out, names[i], items[i]);
  return out;
}

}  // namespace EasyPrefs
