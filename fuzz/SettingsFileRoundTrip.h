// A property of the program's own settings reader and writer, shared by the
// settings-file fuzzer and the test that replays its seeds: given any bytes
// as the settings file, every record reads as the file's model (the first
// record of each name, made valid UTF-8) says, and after one record is
// changed and the file written, that record comes back changed and every
// other record as it was, but for line breaks inside a name or value, which
// become spaces. HOME must already be a folder of the caller's own.
#pragma once

#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "prefs/EasyPrefs.h"
#include "prefs/PrefFileFormat.h"

namespace fuzzcheck {

// Line breaks inside a text become spaces when a record is written.
inline std::string breaksAsSpaces(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

// nullptr when the property holds, otherwise what broke.
inline const char* settingsFileRoundTripBroken(std::string_view content) {
  std::ofstream(EasyPrefs::prefFilePath(), std::ios::binary | std::ios::trunc)
      .write(content.data(), std::streamsize(content.size()));
  EasyPrefs::InitPrefFile("");
  const EasyPrefs::PrefRecords model = EasyPrefs::parsePrefFile(content);
  std::map<std::string, std::string> firstValue, firstValueWritten;
  for (std::size_t i = 0; i < model.names.size(); ++i) {
    firstValue.emplace(model.names[i], model.items[i]);
    firstValueWritten.emplace(breaksAsSpaces(model.names[i]), breaksAsSpaces(model.items[i]));
  }
  constexpr const char* kMissing = "\x01missing";
  for (const auto& [name, value] : firstValue) {
    if (EasyPrefs::GetPrefString(name, kMissing) != value) return "a record reads otherwise";
  }

  const std::string changed = "impCompany";
  EasyPrefs::SetPrefString(changed, "Neue\nFirma \xC3\xBC");
  if (!EasyPrefs::WritePrefFile()) return "writing the file failed";
  EasyPrefs::InitPrefFile("");
  if (EasyPrefs::GetPrefString(changed, kMissing) != "Neue Firma \xC3\xBC")
    return "the changed record did not come back";
  for (const auto& [name, value] : firstValueWritten) {
    if (name == changed) continue;
    if (breaksAsSpaces(EasyPrefs::GetPrefString(name, kMissing)) != value)
      return "a record not changed came back otherwise";
  }
  return nullptr;
}

}  // namespace fuzzcheck
