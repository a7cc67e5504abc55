// Replays the settings-file fuzzer's seeds (tests/data/fuzz/pref_file/, the
// inputs it found worth keeping among them) with the same properties: every
// text read is valid UTF-8 on one line, and writing then reading gives the
// same records, line breaks inside a text turned into spaces; the program's
// own reader and writer agree with that on a real file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "SettingsFileRoundTrip.h"
#include "prefs/PrefFileFormat.h"
#include "testing/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;

// Collects every entry of the seed directory under the test data directory. The paths are sorted
// because directory_iterator gives no fixed order, so seeds run and failures appear in the same
// order on every run.
std::vector<fs::path> seeds() {
  std::vector<fs::path> files;
  for (const auto& entry :
       fs::directory_iterator(fs::path(KALVENTO_TEST_DATA_DIR) / "fuzz/pref_file"))
    files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

using fuzzcheck::breaksAsSpaces;
using fuzzcheck::isStrictUtf8;

// Each case pairs a text with whether isStrictUtf8 must accept it: one valid multi-byte text, one
// with an embedded NUL, and five other byte sequences that must all be rejected.
TEST(PrefFileSeeds, StrictUtf8CheckItself) {
  const struct {
    std::string_view text;
    bool valid;
  } cases[] = {{"K\xc3\xb6ln \xe2\x82\xac \xf0\x9f\x98\x80", true},
               {std::string_view("a\0b", 3), false},
               {"\xc0\xaf", false},
               {"\xed\xa0\x80", false},
               {"\xf4\x90\x80\x80", false},
               {"\xe2\x82", false},
               {"\xff", false}};
  // The NUL case is built with an explicit length of 3, because a string_view made from the bare
  // literal would stop at the NUL and the check would never see it.
  for (const auto& c : cases) EXPECT_EQ(isStrictUtf8(c.text), c.valid) << c.text;
}

TEST(PrefFileSeeds, EveryRecordReadIsValidUtf8OnOneLine) {
  const auto files = seeds();
  // Requiring at least three seeds makes an empty or near-empty directory fail here, instead of
  // every loop below passing with nothing checked.
  ASSERT_GE(files.size(), 3u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const auto records = EasyPrefs::parsePrefFile(testing_env::readFile(file));
    // names and items are parallel, index i of each belonging to one record, so equal sizes keep
    // the loop's indexing inside both.
    ASSERT_EQ(records.names.size(), records.items.size());
    for (std::size_t i = 0; i < records.names.size(); ++i) {
      EXPECT_TRUE(isStrictUtf8(records.names[i])) << i;
      EXPECT_TRUE(isStrictUtf8(records.items[i])) << i;
      // A name may hold neither '=' nor a line break, while a value may hold '=' and only line
      // breaks are ruled out.
      EXPECT_EQ(records.names[i].find_first_of("=\r\n"), std::string::npos) << i;
      EXPECT_EQ(records.items[i].find_first_of("\r\n"), std::string::npos) << i;
    }
  }
}

TEST(PrefFileSeeds, WritingAndReadingAgainKeepsTheRecords) {
  for (const auto& file : seeds()) {
    SCOPED_TRACE(file.filename().string());
    const auto first = EasyPrefs::parsePrefFile(testing_env::readFile(file));
    const std::string formatted = EasyPrefs::formatPrefFile(first.names, first.items);
    EXPECT_TRUE(isStrictUtf8(formatted));
    EXPECT_EQ(formatted.find('\r'), std::string::npos);
    // Exactly one LF per record and no CR means each record is written as exactly one line.
    EXPECT_EQ(std::size_t(std::count(formatted.begin(), formatted.end(), '\n')),
              first.names.size());

    const auto second = EasyPrefs::parsePrefFile(formatted);
    ASSERT_EQ(second.names.size(), first.names.size());
    ASSERT_EQ(second.items.size(), first.items.size());
    for (std::size_t i = 0; i < first.names.size(); ++i) {
      // Record i read back must equal the first read of that record with its line breaks turned
      // into spaces by breaksAsSpaces.
      EXPECT_EQ(second.names[i], breaksAsSpaces(first.names[i])) << i;
      EXPECT_EQ(second.items[i], breaksAsSpaces(first.items[i])) << i;
    }
    // Formatting the second read must give the same bytes again, so after one pass the format no
    // longer changes.
    EXPECT_EQ(EasyPrefs::formatPrefFile(second.names, second.items), formatted);
  }
}

TEST(PrefFileSeeds, RawFileContentWrittenAsOneRecordStaysOneValidLine) {
  for (const auto& file : seeds()) {
    SCOPED_TRACE(file.filename().string());
    const std::string raw = testing_env::readFile(file);
    // Passing the whole raw seed as both name and value puts arbitrary bytes, line breaks
    // included, through the writer.
    const std::string line = EasyPrefs::formatPrefFile({raw}, {raw});
    EXPECT_TRUE(isStrictUtf8(line));
    // The first CR or LF must be the last byte, so the output is exactly one line ending in its
    // terminator.
    EXPECT_EQ(line.find_first_of("\r\n"), line.size() - 1);
  }
}

TEST(PrefFileSeeds, TheProgramsReaderAndWriterAgreeWithTheFile) {
  for (const auto& file : seeds()) {
    SCOPED_TRACE(file.filename().string());
    // A null result means the program's reader and writer agreed with the file; anything else
    // fails, and EXPECT_STREQ prints the string returned.
    EXPECT_STREQ(fuzzcheck::settingsFileRoundTripBroken(testing_env::readFile(file)), nullptr);
  }
}

}  // namespace
