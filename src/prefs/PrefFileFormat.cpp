#include "prefs/PrefFileFormat.h"

#include <glib.h>

#include <algorithm>

namespace EasyPrefs {

std::string makeValidUtf8(std::string_view text) {
  // g_utf8_validate_len counts NUL bytes as invalid, so they are replaced as well.
  if (g_utf8_validate_len(text.data(), text.size(), nullptr)) return std::string(text);
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string result(valid);
  g_free(valid);
  return result;
}

PrefRecords parsePrefFile(std::string_view content) {
  const std::string text = makeValidUtf8(content);
  PrefRecords records;
  const auto lineCount = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  records.names.reserve(lineCount);
  records.items.reserve(lineCount);

  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      records.names.emplace_back(line);
      records.items.emplace_back();
    } else {
      records.names.emplace_back(line.substr(0, equals));
      records.items.emplace_back(line.substr(equals + 1));
    }
    start = end + 1;
  }
  return records;
}

namespace {

void appendAsOneLine(std::string& out, std::string_view text) {
  const std::string valid = makeValidUtf8(text);
  for (char c : valid) out.push_back(c == '\n' || c == '\r' ? ' ' : c);
}

}  // namespace

std::string formatPrefFile(const std::vector<std::string>& names,
                           const std::vector<std::string>& items) {
  std::string out;
  const std::size_t count = std::min(names.size(), items.size());
  for (std::size_t i = 0; i < count; ++i) {
    appendAsOneLine(out, names[i]);
    out.push_back('=');
    appendAsOneLine(out, items[i]);
    out.push_back('\n');
  }
  return out;
}

}  // namespace EasyPrefs
