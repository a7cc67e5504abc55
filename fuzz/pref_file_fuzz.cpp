// The settings file as any bytes: reading never fails, every text read is
// valid UTF-8 on one line, and writing the records back and reading them
// again gives the same records (with line breaks inside a text as spaces);
// the program's own reader and writer agree with that model on a real file.
#include <glib.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "SettingsFileRoundTrip.h"
#include "prefs/PrefFileFormat.h"

using fuzzcheck::breaksAsSpaces;

// The settings file lives in a HOME of the run's own, never the user's.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/kalvento-fuzz-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  setenv("HOME", folder, 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const EasyPrefs::PrefRecords first = EasyPrefs::parsePrefFile(content);
  FUZZ_REQUIRE(first.names.size() == first.items.size());
  for (std::size_t i = 0; i < first.names.size(); ++i) {
    FUZZ_REQUIRE(fuzzcheck::isStrictUtf8(first.names[i]));
    FUZZ_REQUIRE(fuzzcheck::isStrictUtf8(first.items[i]));
    FUZZ_REQUIRE(first.names[i].find_first_of("=\r\n") == std::string::npos);
    FUZZ_REQUIRE(first.items[i].find_first_of("\r\n") == std::string::npos);
  }

  const std::string formatted = EasyPrefs::formatPrefFile(first.names, first.items);
  FUZZ_REQUIRE(fuzzcheck::isStrictUtf8(formatted));
  FUZZ_REQUIRE(formatted.find('\r') == std::string::npos);
  std::size_t lines = 0;
  for (char c : formatted) lines += c == '\n';
  FUZZ_REQUIRE(lines == first.names.size());
  FUZZ_REQUIRE(formatted.empty() || formatted.back() == '\n');

  const EasyPrefs::PrefRecords second = EasyPrefs::parsePrefFile(formatted);
  FUZZ_REQUIRE(second.names.size() == first.names.size());
  FUZZ_REQUIRE(second.items.size() == first.items.size());
  for (std::size_t i = 0; i < first.names.size(); ++i) {
    FUZZ_REQUIRE(second.names[i] == breaksAsSpaces(first.names[i]));
    FUZZ_REQUIRE(second.items[i] == breaksAsSpaces(first.items[i]));
  }
  FUZZ_REQUIRE(EasyPrefs::formatPrefFile(second.names, second.items) == formatted);

  // Any text given to the writer, valid or not, comes out valid on one line.
  const std::string raw(content);
  const std::string direct = EasyPrefs::formatPrefFile({raw}, {raw});
  FUZZ_REQUIRE(fuzzcheck::isStrictUtf8(direct));
  FUZZ_REQUIRE(direct.find_first_of("\r\n") == direct.size() - 1);

  FUZZ_REQUIRE(fuzzcheck::settingsFileRoundTripBroken(content) == nullptr);
  return 0;
}
