/*
 * Exercises EasyPrefs, which keeps name=value records from the hidden file .Kalvento in the home
 * folder. InitPrefFile loads the file into memory, GetPrefString and SetPrefString work on those
 * records, and WritePrefFile saves them using temporary files named .Kalvento.* beside the
 * settings file. The fixture removes the file and restores the owner's rights on the home folder
 * before and after each test. The cases cover modes tightened to owner read and write, a size cap
 * past which files are neither read nor saved, line-end and encoding handling, entries that are
 * not regular files, saves refused after a failed load, removal of stale temporary files, and
 * readers never seeing a partial file.
 */
#include "prefs/EasyPrefs.h"

#include <fcntl.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "testing/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using testing_env::homeDir;
using testing_env::readFile;
using testing_env::writeFile;
using namespace std::string_literals;

class EasyPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Owner rights are added back first because a test may leave the home folder read-only, and
    // removing the file would then fail.
    fs::permissions(homeDir(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(path);
  }
  void TearDown() override {
    fs::permissions(homeDir(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(path);
  }

  static fs::perms modeOf(const std::string& file) {
    // Masking drops everything but the permission bits, so modes compare as plain 0600-style
    // values.
    return fs::status(file).permissions() & fs::perms::mask;
  }

  // Entries in the home folder that a write may have left behind next to the file.
  static std::vector<std::string> strayTemporaryFiles() {
    std::vector<std::string> stray;
    for (const auto& entry : fs::directory_iterator(homeDir())) {
      const std::string name = entry.path().filename().string();
      // rfind at position 0 is a prefix test; the settings file itself has no dot after
      // ".Kalvento" and is not counted.
      if (name.rfind(".Kalvento.", 0) == 0) stray.push_back(name);
    }
    return stray;
  }

  const std::string path = homeDir() + "/.Kalvento";
};

TEST_F(EasyPrefsTest, FileIsTheHiddenProductFileInTheHomeFolder) {
  EXPECT_EQ(EasyPrefs::prefFilePath(), path);
  // Empty arguments must leave the path at the same default.
  EasyPrefs::InitPrefFolderFileWinLinux("", "");  // an empty product name falls back
  EXPECT_EQ(EasyPrefs::prefFilePath(), path);
}

TEST_F(EasyPrefsTest, MissingFileIsCreatedEmptyForItsOwnerOnly) {
  EasyPrefs::InitPrefFile("");

  ASSERT_TRUE(fs::is_regular_file(path));
  EXPECT_EQ(fs::file_size(path), 0u);
  // A file created by the load has mode 0600.
  EXPECT_EQ(modeOf(path), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(EasyPrefs::GetPrefString("impCity", "fallback"), "fallback");

  EasyPrefs::SetPrefString("impCity", "Berlin");
  ASSERT_TRUE(EasyPrefs::WritePrefFile());
  // Each record is written as name=value followed by LF.
  EXPECT_EQ(readFile(path), "impCity=Berlin\n");
  EXPECT_EQ(modeOf(path), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(EasyPrefsTest, SavingTightensAWorldWritableFile) {
  writeFile(path, "a=1\n");
  // Sets mode 0666: every read and write bit, no execute bit.
  fs::permissions(path, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                           fs::perms::others_exec));
  EasyPrefs::InitPrefFile("");
  ASSERT_TRUE(EasyPrefs::WritePrefFile());
  EXPECT_EQ(modeOf(path), fs::perms::owner_read | fs::perms::owner_write);
  // The save must leave no temporary file behind.
  EXPECT_TRUE(strayTemporaryFiles().empty());
}

// A file others may read or write is its owner's alone from the first reading
// on, before any save, its records as they were.
TEST_F(EasyPrefsTest, ReadingMakesAFileOpenToOthersPrivate) {
  // Each of these modes gives group or others some access; loading alone must turn it into 0600
  // and leave the content as it was.
  for (const fs::perms open :
       {fs::perms(0644), fs::perms(0666), fs::perms(0640), fs::perms(0604)}) {
    SCOPED_TRACE(int(open));
    writeFile(path, "impCity=Berlin\n");
    fs::permissions(path, open);
    EasyPrefs::InitPrefFile("");
    EXPECT_EQ(modeOf(path), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(EasyPrefs::GetPrefString("impCity", ""), "Berlin");
    EXPECT_EQ(readFile(path), "impCity=Berlin\n");
    EXPECT_EQ(EasyPrefs::lastLoadOutcome(), EasyPrefs::LoadOutcome::Read);
  }
}

// A settings file over the cap (2 MiB), a sparse one of 100 GB among them, is never read
// into memory: the records are empty, and the file is never replaced nor
// touched. One of exactly the cap is read.
TEST_F(EasyPrefsTest, AFileOverTheSizeCapIsLeftUnreadAndUntouched) {
  const long long cap = EasyPrefs::kLargestFileBytes;
  const struct {
    const char* title;
    long long size;
    bool sparse;
    bool read;
  } cases[] = {
      {"exactly the cap", cap, false, true},
      {"one byte over", cap + 1, false, false},
      {"sparse, 100 GB", 100'000'000'000LL, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    fs::remove_all(path);
    const std::string head = "impCity=Berlin\n";
    if (c.sparse) {
      writeFile(path, head);
      // truncate extends the file without writing data, so 100 GB takes almost no disk space.
      ASSERT_EQ(truncate(path.c_str(), off_t(c.size)), 0);
    } else {
      // The content is exactly the case's size: for the cap of 2 MiB, 15 + 2 + (2097152 − 18) + 1
      // = 2097152 bytes.
      writeFile(path, head + "x=" + std::string(std::size_t(c.size) - head.size() - 3, 'y') + "\n");
    }
    fs::permissions(path, fs::perms(0600));
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    ASSERT_EQ(before.st_size, c.size);

    EasyPrefs::InitPrefFile("");
    EXPECT_EQ(EasyPrefs::GetPrefString("impCity", "default"), c.read ? "Berlin" : "default");
    EXPECT_EQ(EasyPrefs::lastLoadOutcome(),
              c.read ? EasyPrefs::LoadOutcome::Read : EasyPrefs::LoadOutcome::TooLarge);
    EasyPrefs::SetPrefString("impCity", "Bremen");  // as long as "Berlin": the size stays
    // A save succeeds only for a file that was read; records lacking an unread file's content must
    // not overwrite it.
    EXPECT_EQ(EasyPrefs::WritePrefFile(), c.read);
    if (c.read) continue;
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_size, before.st_size);
    // An unchanged inode and modification time show the file was neither replaced by a rename nor
    // written in place.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_TRUE(strayTemporaryFiles().empty());
  }
  fs::remove_all(path);
}

// No save writes a file the next start would not read: the old file stays.
TEST_F(EasyPrefsTest, ASaveOverTheSizeCapKeepsTheOldFile) {
  const std::size_t cap = std::size_t(EasyPrefs::kLargestFileBytes);
  writeFile(path, "impCity=Berlin\n");
  for (const auto& [length, saved] :
       {std::pair{cap - std::string("impCity=\n").size(), true}, std::pair{cap, false}}) {
    SCOPED_TRACE(length);
    EasyPrefs::InitPrefFile("");
    const std::string before = readFile(path);
    EasyPrefs::SetPrefString("impCity", std::string(length, 'k'));
    EXPECT_EQ(EasyPrefs::WritePrefFile(), saved);
    // On the second pass, the old file kept is the one of exactly the cap written by the first
    // pass.
    EXPECT_EQ(readFile(path).size(), saved ? cap : before.size());
    EXPECT_TRUE(strayTemporaryFiles().empty());
  }
}

// One GetPrefString call: the name, the default passed in, and the result expected.
struct Lookup {
  std::string name, defaultValue, expected;
};

// Content before loading, lookups, SetPrefString calls applied in order, and the exact bytes after
// WritePrefFile.
struct FileCase {
  const char* title;
  std::optional<std::string> before;  // nullopt: no file
  std::vector<Lookup> lookups;
  std::vector<std::pair<std::string, std::string>> changes;
  std::string after;  // the file after WritePrefFile
};

const std::string kLink =
    "https://haftung.example/disclaimer.htm?farbe=FFFFFF/000000/000080/008040";
const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Each case is run by FileCases below. Together they set out the format: one record per line, the
// name runs up to the first '=', and CR, LF and CR LF each end a line. Every record is written
// back with LF, and unknown or duplicate records keep their places.
const FileCase kFileCases[] = {
    {"empty value is not the default",
     "impCity=\n",
     {{"impCity", "default", ""}, {"impZIP", "default", "default"}},
     {},
     "impCity=\n"},
    {"first of two equal names is read and changed, both are kept",
     "a=1\nb=2\na=3\n",
     {{"a", "", "1"}},
     {{"a", "9"}},
     "a=9\nb=2\na=3\n"},
    {"unknown names stay in place, new names follow in order of setting",
     "other=x\nimpCity=Berlin\n",
     {{"other", "", "x"}},
     {{"impZIP", "10115"}, {"impCity", "Köln"}, {"impCompany", "ACME"}},
     "other=x\nimpCity=Köln\nimpZIP=10115\nimpCompany=ACME\n"},
    {"value holding further = signs comes back whole",
     "DisclaimerLink=" + kLink + "\n",
     {{"DisclaimerLink", "", kLink}},
     {},
     "DisclaimerLink=" + kLink + "\n"},
    {"spaces are kept",
     "impCity=  Berlin  \n name =x\n",
     {{"impCity", "", "  Berlin  "}, {" name ", "", "x"}},
     {{"impStreet", " Hauptstraße 1 "}},
     "impCity=  Berlin  \n name =x\nimpStreet= Hauptstraße 1 \n"},
    {"CR LF line ends are read as line ends",
     "a=1\r\nb=2\r\n",
     {{"a", "", "1"}, {"b", "", "2"}},
     {},
     "a=1\nb=2\n"},
    {"CR-only line ends are read as line ends",
     "impCompany=ACME\rimpCity=Ulm\rimpZIP=89073\r",
     {{"impCompany", "", "ACME"}, {"impCity", "", "Ulm"}, {"impZIP", "", "89073"}},
     {{"impCity", "Köln"}},
     "impCompany=ACME\nimpCity=Köln\nimpZIP=89073\n"},
    {"mixed CR, LF and CR LF line ends; CR CR is an empty line between",
     "a=1\rb=2\nc=3\r\nd=4\r\re=5",
     {{"a", "", "1"}, {"b", "", "2"}, {"c", "", "3"}, {"d", "", "4"}, {"e", "", "5"}},
     {{"e", "6"}},
     "a=1\nb=2\nc=3\nd=4\n=\ne=6\n"},
    {"line without = is a name with an empty value",
     "just text\na=1\n",
     {{"just text", "default", ""}},
     {},
     "just text=\na=1\n"},
    {"empty line is a record with an empty name", "\na=1\n", {{"a", "", "1"}}, {}, "=\na=1\n"},
    {"last line without LF", "a=1", {{"a", "", "1"}}, {}, "a=1\n"},
    {"line breaks in a value or name are written as spaces",
     "",
     {},
     {{"a", "x\ny\rz\r\n"}, {"b\nc", "1"}},
     "a=x y z  \nb c=1\n"},
    {"invalid UTF-8 and NUL bytes are made valid without cutting the value",
     "a=\xFF\xFEok\nb=x\0y\nc=3\n"s,
     {{"a", "", kReplacement + kReplacement + "ok"},
      {"b", "", "x" + kReplacement + "y"},
      {"c", "", "3"}},
     {{"d", "bad\xC3"}},
     "a=" + kReplacement + kReplacement + "ok\nb=x" + kReplacement + "y\nc=3\nd=bad" +
         kReplacement + "\n"},
    {"no records give an empty file", "", {{"a", "default", "default"}}, {}, ""},
    {"no file: defaults, then the first write fills it",
     std::nullopt,
     {{"impCity", "d", "d"}},
     {{"impCity", "Ulm"}},
     "impCity=Ulm\n"},
};

TEST_F(EasyPrefsTest, FileCases) {
  for (const FileCase& c : kFileCases) {
    SCOPED_TRACE(c.title);
    fs::remove_all(path);
    // When before is nullopt no file is created, so the load starts from a missing file.
    if (c.before) writeFile(path, *c.before);

    EasyPrefs::InitPrefFile("");
    for (const Lookup& lookup : c.lookups) {
      EXPECT_EQ(EasyPrefs::GetPrefString(lookup.name, lookup.defaultValue), lookup.expected)
          << "name: " << lookup.name;
    }
    for (const auto& [name, value] : c.changes) EasyPrefs::SetPrefString(name, value);
    ASSERT_TRUE(EasyPrefs::WritePrefFile());
    EXPECT_EQ(readFile(path), c.after);

    // What was written reads back as it was stored.
    EasyPrefs::InitPrefFile("");
    ASSERT_TRUE(EasyPrefs::WritePrefFile());
    // Loading what was written and saving it again must reproduce the same bytes.
    EXPECT_EQ(readFile(path), c.after);
  }
}

TEST_F(EasyPrefsTest, RecordsSetButNotWrittenAreGoneAfterTheNextInitialisation) {
  writeFile(path, "a=1\n");
  EasyPrefs::InitPrefFile("");
  EasyPrefs::SetPrefString("a", "2");
  // A second initialisation reloads from the file and discards the change that was never saved.
  EasyPrefs::InitPrefFile("");
  EXPECT_EQ(EasyPrefs::GetPrefString("a", ""), "1");
}

// Things standing where the file should be that cannot be read as a settings file. The
// records stay empty, initialisation does not hang, and nothing replaces the entry.
TEST_F(EasyPrefsTest, UnreadableEntryGivesDefaultsAndIsNeverReplaced) {
  struct Entry {
    const char* title;
    void (*make)(const std::string& path);
    bool (*isIntact)(const std::string& path);
  };
  // Each entry has a maker and a check that it survived. Opening a named pipe with no writer would
  // block, so the load must return anyway.
  const Entry entries[] = {
      {"a folder",
       [](const std::string& p) {
         fs::create_directory(p);
         writeFile(p + "/inside", "keep");
       },
       [](const std::string& p) {
         return fs::is_directory(p) && readFile(p + "/inside") == "keep";
       }},
      {"a named pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
       [](const std::string& p) { return fs::is_fifo(p); }},
  };
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.title);
    fs::remove_all(path);
    entry.make(path);

    EasyPrefs::InitPrefFile("");
    EXPECT_EQ(EasyPrefs::GetPrefString("a", "default"), "default");
    EasyPrefs::SetPrefString("a", "1");
    // The save must fail instead of replacing the folder or the pipe.
    EXPECT_FALSE(EasyPrefs::WritePrefFile());
    EXPECT_TRUE(entry.isIntact(path));
    EXPECT_TRUE(strayTemporaryFiles().empty());
  }
}

TEST_F(EasyPrefsTest, FailedLoadBlocksWritingUntilTheFileIsReadAgain) {
  // The records in memory are not the file's: writing them would drop whatever it holds.
  fs::create_directory(path);
  // The load fails on the folder; a real file is then put in its place without loading again.
  EasyPrefs::InitPrefFile("");
  fs::remove_all(path);
  const std::string old = "impCity=Berlin\nother=x\n";
  writeFile(path, old);

  EasyPrefs::SetPrefString("impCity", "Hamburg");
  // The save stays refused even though a readable file now exists.
  EXPECT_FALSE(EasyPrefs::WritePrefFile());
  EXPECT_EQ(readFile(path), old);

  // A new load lifts the block, and the change merges with the file's other record.
  EasyPrefs::InitPrefFile("");
  EasyPrefs::SetPrefString("impCity", "Hamburg");
  ASSERT_TRUE(EasyPrefs::WritePrefFile());
  EXPECT_EQ(readFile(path), "impCity=Hamburg\nother=x\n");
}

TEST_F(EasyPrefsTest, SaveIntoReadOnlyHomeFailsAndKeepsTheOldFile) {
  const std::string old = "impCity=Berlin\nother=x\n";
  writeFile(path, old);
  EasyPrefs::InitPrefFile("");
  EasyPrefs::SetPrefString("impCity", "Hamburg");

  // Makes the home folder read-only. The probe finds out whether creating files is really denied,
  // which it is not for root.
  fs::permissions(homeDir(), fs::perms::owner_read | fs::perms::owner_exec);
  const std::string probe = homeDir() + "/probe";
  const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd >= 0) {
    close(fd);
    unlink(probe.c_str());
    GTEST_SKIP() << "folder permissions are not enforced for this user (root)";
  }

  EXPECT_FALSE(EasyPrefs::WritePrefFile());
  fs::permissions(homeDir(), fs::perms::owner_all);
  EXPECT_EQ(readFile(path), old);
  EXPECT_TRUE(strayTemporaryFiles().empty());
}

// A save killed before its end leaves its temporary file beside the settings file; the
// next save removes such files, but not one another save holds while it writes, nor one
// made a moment ago (whose save may not hold it yet), nor anything else named alike.
TEST_F(EasyPrefsTest, TheNextSaveRemovesTemporaryFilesOfSavesThatDidNotEnd) {
  writeFile(path, "a=1\n");
  // Writes a partial record and, when old is set, backdates the file by five minutes.
  const auto leftBehind = [](const std::string& name, bool old) {
    const std::string file = homeDir() + "/" + name;
    writeFile(file, "a=");
    if (old) fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    return file;
  };
  const std::string stale = leftBehind(".Kalvento.saving-Ab12Cd", true);
  const std::string justMade = leftBehind(".Kalvento.saving-Fr35h0", false);
  const std::string held = leftBehind(".Kalvento.saving-He1dXy", true);
  const std::string users = leftBehind(".Kalvento.backup", true);
  // Only stale must go. The others show that a file that is too recent, locked, named differently
  // or with a longer suffix is kept, and that the symbolic link is kept as a link.
  const std::string longer = leftBehind(".Kalvento.saving-Ab12Cd7", true);
  const std::string link = homeDir() + "/.Kalvento.saving-L1nkXy";
  fs::create_symlink(users, link);
  const int holder = open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  // An exclusive flock on the held file stands for a save in progress; it lasts until holder is
  // closed after the save.
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);

  EasyPrefs::InitPrefFile("");
  EasyPrefs::SetPrefString("a", "2");
  ASSERT_TRUE(EasyPrefs::WritePrefFile());
  close(holder);

  EXPECT_EQ(readFile(path), "a=2\n");
  EXPECT_FALSE(fs::exists(stale));
  for (const std::string& kept : {justMade, held, users, longer}) EXPECT_TRUE(fs::exists(kept)) << kept;
  EXPECT_TRUE(fs::is_symlink(link));
  for (const std::string& file : {justMade, held, users, longer, link}) fs::remove(file);
}

// A reader never sees a missing, empty or half-written file while saves go on.
TEST_F(EasyPrefsTest, ReadersSeeEitherTheOldOrTheNewFileWhole) {
  // The 200000-byte value makes each save long enough for reads to overlap it.
  const std::string longValue(200000, 'v');
  const std::string first = "a=" + longValue + "1\n";
  const std::string second = "a=" + longValue + "2\n";
  writeFile(path, first);
  EasyPrefs::InitPrefFile("");

  std::atomic<bool> writing{true};
  std::atomic<int> torn{0};
  std::atomic<int> reads{0};
  std::thread reader([&] {
    while (writing) {
      const std::string seen = readFile(path);
      if (seen != first && seen != second) ++torn;
      ++reads;
    }
  });
  for (int i = 0; i < 40; ++i) {
    // Values alternate, so on each of the 40 saves the file switches between second and first.
    EasyPrefs::SetPrefString("a", longValue + (i % 2 == 0 ? "2" : "1"));
    ASSERT_TRUE(EasyPrefs::WritePrefFile());
  }
  writing = false;
  reader.join();
  // At least one read must have run for zero torn reads to mean anything.
  EXPECT_GT(reads.load(), 0);
  EXPECT_EQ(torn.load(), 0);
}

// Large files of any bytes are read whole (one over the size cap is never
// read: AFileOverTheSizeCapIsLeftUnreadAndUntouched). A quarter of the cap,
// so that what they are saved as (an invalid byte becomes three) fits it.
TEST_F(EasyPrefsTest, LargeAndHostileFilesAreReadWhole) {
  // An invalid byte is saved as the three bytes of U+FFFD, so content of at most a quarter of the
  // cap stays under the cap once saved.
  const std::size_t cap = std::size_t(EasyPrefs::kLargestFileBytes) / 4;
  const std::string first = "known=value\n", last = "last=end\n";
  std::mt19937 random(20240501);
  // The −1 leaves room for the LF after the garbage, so first + garbage + "\n" + last is exactly
  // the quarter cap.
  std::string garbage(cap - first.size() - last.size() - 1, '\0');
  // Random bytes include '=', CR, LF and NUL; the constant seed gives the same bytes on every run.
  for (char& byte : garbage) byte = static_cast<char>(random() & 0xFF);

  std::string manyRecords;
  // Stopping 16 bytes short leaves room for the last record, each being fewer than 16 bytes,
  // before last is appended.
  for (int i = 0; manyRecords.size() < cap - first.size() - last.size() - 16; ++i) {
    manyRecords += "k" + std::to_string(i) + "=v\n";
  }

  struct Case {
    const char* title;
    std::string content;
    bool writtenBackUnchanged;
  };
  const Case cases[] = {
      {"binary garbage", first + garbage + "\n" + last, false},
      {"one value of half a megabyte",
       first + "big=" + std::string(cap - first.size() - last.size() - 5, 'x') + "\n" + last, true},
      {"many short records", first + manyRecords + last, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ASSERT_LE(c.content.size(), cap);
    writeFile(path, c.content);
    EasyPrefs::InitPrefFile("");
    EXPECT_EQ(EasyPrefs::GetPrefString("known", ""), "value");
    EXPECT_EQ(EasyPrefs::GetPrefString("last", ""), "end");
    ASSERT_TRUE(EasyPrefs::WritePrefFile());

    const std::string written = readFile(path);
    // Garbage comes back as valid UTF-8, not byte for byte, which is why its writtenBackUnchanged
    // is false.
    EXPECT_TRUE(g_utf8_validate_len(written.data(), written.size(), nullptr));
    // The first record stays first in the saved file.
    EXPECT_EQ(written.rfind("known=value\n", 0), 0u);
    if (c.writtenBackUnchanged) EXPECT_TRUE(written == c.content);
  }
}

}  // namespace
