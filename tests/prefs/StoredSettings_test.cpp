/*
 * Tests how prefs::readSettings and prefs::writeSettings handle the settings file in the test home
 * directory. A missing file yields the defaults passed in. A save writes the contact records,
 * DisclaimerLink and the company details as name=value lines in a fixed order. Lines of older,
 * foreign or hand-edited files keep their place, and missing records are appended. The fixture
 * deletes the path before and after each test. Its helpers fileFor and companyRecordsFor build the
 * exact text a save should produce, so most tests compare whole files byte for byte. The last
 * tests cover a failed save and the memory cost of a file made only of line breaks.
 */
#include "prefs/StoredSettings.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "prefs/EasyPrefs.h"
#include "testing/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using testing_env::homeDir;
using testing_env::readFile;
using testing_env::writeFile;

// Given to readSettings through startDefaults, so tests can see that a file without a
// DisclaimerLink record keeps this value.
const std::string kDefaultLink =
    "https://haftung.example/disclaimer.htm?farbe=FFFFFF/000000/000080/008040";

class StoredSettingsTest : public ::testing::Test {
 protected:
  // remove_all also deletes a directory, which the failed-save test leaves at the path, so every
  // test starts with no settings file at all.
  void SetUp() override { fs::remove_all(path); }
  void TearDown() override { fs::remove_all(path); }

  // Only disclaimerLink is set. Tests that expect empty texts rely on the other fields keeping
  // their default-constructed values.
  static prefs::Settings startDefaults() {
    prefs::Settings defaults;
    defaults.disclaimerLink = kDefaultLink;
    return defaults;
  }

  // All records in the order of a new file: the twelve older ones, then the company details.
  static std::string fileFor(const prefs::Settings& s) {
    std::string file;
    for (std::size_t i = 0; i < imprint::kFieldCount; ++i) {
      // Keys come from imprint::kFields in table order; for example the first entry gives
      // "impCompany=" followed by its value and an LF, as the literal in the first-start test
      // spells out.
      file += std::string(imprint::kFields[i].prefKey) + "=" + s.contact[i] + "\n";
    }
    return file + "DisclaimerLink=" + s.disclaimerLink + "\n" + companyRecordsFor(s);
  }

  // The company detail records come from imprint::kCompanyDetailPrefKeys. The tests for older
  // files append only these after the records such a file already holds.
  static std::string companyRecordsFor(const prefs::Settings& s) {
    std::string records;
    for (std::size_t i = 0; i < imprint::kCompanyDetailCount; ++i) {
      records += std::string(imprint::kCompanyDetailPrefKeys[i]) + "=" + s.company[i] + "\n";
    }
    return records;
  }

  // The settings file in the test home directory; tests read and write it directly to set up or
  // inspect what the program sees.
  const std::string path = homeDir() + "/.Kalvento";
};

TEST_F(StoredSettingsTest, FirstStartGivesDefaultsAndFirstSaveWritesAllRecordsInOrder) {
  // SetUp removed the file, so readSettings can only return the defaults passed to it.
  const prefs::Settings read = prefs::readSettings(startDefaults());
  for (const std::string& text : read.contact) EXPECT_EQ(text, "");
  for (const std::string& text : read.company) EXPECT_EQ(text, "");
  EXPECT_EQ(read.disclaimerLink, kDefaultLink);

  ASSERT_TRUE(prefs::writeSettings(read));
  // The literal is spelled out instead of calling fileFor, so key names and record order are
  // pinned independently of the imprint tables.
  EXPECT_EQ(readFile(path),
            "impCompany=\nimpFirstName=\nimpLastName=\nimpStreet=\nimpZIP=\nimpCity=\n"
            "impCountry=\nimpPhone=\nimpEmail=\nimpConsulting=\nimpHosting=\nDisclaimerLink=" +
                kDefaultLink +
                "\nimpRepresentatives=\nimpRegisterCourt=\nimpRegisterNumber=\nimpVatId=\n"
                "impSupervisoryAuthority=\nimpResponsible=\nimpPrivacyUrl=\nimpLegalForm=\n"
                "impInLiquidation=\nimpRegisterType=\nimpShareCapital=\nimpBusinessId=\n"
                "impProfessionTitle=\nimpProfessionState=\nimpChamber=\nimpProfessionRules=\n"
                "impProfessionRulesUrl=\nimpInsurer=\nimpInsuranceScope=\nimpDisputes=\n"
                "impDisputeBoard=\nimpOutstandingContributions=\nimpContributionsPaidIn=\n");
}

// What the versions before the question whether every contribution is paid
// in wrote (the one before that also without the outstanding contributions):
// every record reads as it was, and a save keeps each line and adds the new
// records at the end.
TEST_F(StoredSettingsTest, AFileOfAPreviousVersionLoadsUnchanged) {
  const std::string previous =
      "impCompany=Sportverein Musterstadt\nimpFirstName=Erika\nimpLastName=Mustermann\n"
      "impStreet=Musterweg 1\nimpZIP=12345\nimpCity=Musterstadt\nimpCountry=\n"
      "impPhone=+49 30 1\nimpEmail=info@example.com\nimpConsulting=\nimpHosting=Host AG\n"
      "DisclaimerLink=" +
      kDefaultLink +
      "\nimpRepresentatives=Vorstand: A, B\nimpRegisterCourt=Amtsgericht Musterstadt\n"
      "impRegisterNumber=VR 123\nimpVatId=DE123456789\nimpSupervisoryAuthority=\n"
      "impResponsible=\nimpPrivacyUrl=https://example.com/datenschutz\nimpLegalForm=e. V.\n"
      "impInLiquidation=\nimpRegisterType=Vereinsregister\nimpShareCapital=\nimpBusinessId=\n"
      "impProfessionTitle=\nimpProfessionState=\nimpChamber=\nimpProfessionRules=\n"
      "impProfessionRulesUrl=\nimpInsurer=\nimpInsuranceScope=\nimpDisputes=none\n"
      "impDisputeBoard=\n";
  // Each row gives the file as written, the outstanding-contributions value it must read as, and
  // the lines a save must append. The first row lacks both newest records and gets both appended;
  // the second already has OutstandingContributions and gets only ContributionsPaidIn.
  const struct {
    std::string file, outstanding, added;
  } versions[] = {
      {previous, "", "impOutstandingContributions=\nimpContributionsPaidIn=\n"},
      {previous + "impOutstandingContributions=12.500 EUR\n", "12.500 EUR",
       "impContributionsPaidIn=\n"},
  };
  for (const auto& version : versions) {
    SCOPED_TRACE(version.added);
    writeFile(path, version.file);
    const prefs::Settings read = prefs::readSettings(startDefaults());
    EXPECT_EQ(read.contact[imprint::Company], "Sportverein Musterstadt");
    EXPECT_EQ(read.company[imprint::LegalForm], "e. V.");
    EXPECT_EQ(read.company[imprint::RegisterType], "Vereinsregister");
    EXPECT_EQ(read.company[imprint::Disputes], "none");
    EXPECT_EQ(read.company[imprint::OutstandingContributions], version.outstanding);
    EXPECT_EQ(read.company[imprint::ContributionsPaidIn], "");
    ASSERT_TRUE(prefs::writeSettings(read));
    // A save must leave every existing byte as it was and append only the missing records at the
    // end.
    EXPECT_EQ(readFile(path), version.file + version.added);
    // Reading the just-saved file again must give the same company values.
    EXPECT_EQ(prefs::readSettings(startDefaults()).company, read.company);
  }
}

TEST_F(StoredSettingsTest, SavedValuesComeBackUnchanged) {
  prefs::Settings values;
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i) {
    // Leading and trailing spaces and non-ASCII letters must survive the round trip, so neither
    // reader nor writer may trim or re-encode values.
    values.contact[i] = "  value " + std::to_string(i) + " äö ";  // spaces and UTF-8 kept
  }
  values.contact[imprint::Email] = "jörg@müller.de";
  values.disclaimerLink = "https://other.example/disclaimer.htm?farbe=000000/111111/222222/333333";
  values.company = {"Erika Mustermann, Max Muster",
                    "Amtsgericht Berlin-Charlottenburg",
                    " HRB 12345 ",
                    "DE 123 456 789",
                    "<b>Landratsamt</b> & Co",
                    "Erika Mustermann, Musterstraße 1, 12345 Musterstadt"};

  // The company values include markup and '&'; the file comparison below shows they are written as
  // they stand, without escaping.
  ASSERT_TRUE(prefs::writeSettings(values));
  EXPECT_EQ(readFile(path), fileFor(values));

  const prefs::Settings read = prefs::readSettings(startDefaults());
  EXPECT_EQ(read.contact, values.contact);
  EXPECT_EQ(read.disclaimerLink, values.disclaimerLink);
  EXPECT_EQ(read.company, values.company);
}

// A file an old editor saved with CR line ends, or with a mix, loses no record: each
// is read, and the next save writes every one back, with LF.
TEST_F(StoredSettingsTest, AFileWithCrOrMixedLineEndsKeepsEveryRecord) {
  prefs::Settings values = startDefaults();
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i)
    values.contact[i] = "contact " + std::to_string(i);
  for (std::size_t i = 0; i < imprint::kCompanyDetailCount; ++i)
    values.company[i] = "detail " + std::to_string(i);
  // The LF-only text serves as a template; each of its LFs is replaced in turn by the case's line
  // ends.
  const std::string withLf = fileFor(values);

  const struct {
    const char* title;
    std::vector<std::string> lineEnds;  // used in turn, line by line
  } cases[] = {
      {"CR only", {"\r"}},
      {"CR LF", {"\r\n"}},
      {"CR, LF and CR LF mixed", {"\r", "\n", "\r\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    std::string file;
    std::size_t line = 0;
    for (char byte : withLf)
      file += byte == '\n' ? c.lineEnds[line++ % c.lineEnds.size()] : std::string(1, byte);
    writeFile(path, file);

    prefs::Settings read = prefs::readSettings(startDefaults());
    EXPECT_EQ(read.contact, values.contact);
    EXPECT_EQ(read.disclaimerLink, values.disclaimerLink);
    EXPECT_EQ(read.company, values.company);

    // Changing one value and saving must rewrite every record with LF only, giving exactly what
    // fileFor produces.
    read.contact[imprint::City] = "Köln";
    ASSERT_TRUE(prefs::writeSettings(read));
    EXPECT_EQ(readFile(path), fileFor(read));
  }
}

TEST_F(StoredSettingsTest, AFileFromBeforeTheCompanyDetailsReadsThemAsEmpty) {
  prefs::Settings older = startDefaults();
  older.contact[imprint::Company] = "Muster GmbH";
  older.contact[imprint::Hosting] = "Host AG";
  std::string twelveRecords = fileFor(older);
  // Cutting from the first company key to the end leaves the contact records and DisclaimerLink,
  // the shape of a file written before company details existed.
  twelveRecords.erase(twelveRecords.find("impRepresentatives="));
  writeFile(path, twelveRecords);

  prefs::Settings read = prefs::readSettings(startDefaults());
  EXPECT_EQ(read.contact, older.contact);
  EXPECT_EQ(read.disclaimerLink, kDefaultLink);
  for (const std::string& text : read.company) EXPECT_EQ(text, "");

  // The next save keeps the twelve as they were and adds the company details after them.
  read.company[imprint::VatId] = "DE123456789";
  ASSERT_TRUE(prefs::writeSettings(read));
  EXPECT_EQ(readFile(path), twelveRecords + companyRecordsFor(read));
}

TEST_F(StoredSettingsTest, MissingRecordsKeepDefaultsAndAreAppendedAfterExistingOnes) {
  // The file holds one record the program does not know and one it does.
  writeFile(path, "foreign=kept\nimpCity=Berlin\n");
  prefs::Settings defaults = startDefaults();
  defaults.contact[imprint::Company] = "Default GmbH";

  // City comes from the file, Company keeps the passed default, and everything else stays empty or
  // at the default link.
  prefs::Settings read = prefs::readSettings(defaults);
  EXPECT_EQ(read.contact[imprint::City], "Berlin");
  EXPECT_EQ(read.contact[imprint::Company], "Default GmbH");
  EXPECT_EQ(read.contact[imprint::Street], "");
  EXPECT_EQ(read.disclaimerLink, kDefaultLink);

  read.contact[imprint::City] = "Köln";
  ASSERT_TRUE(prefs::writeSettings(read));
  // Existing lines keep their place: the foreign record first, then City changed in place. After
  // them come the missing records in new-file order, with City skipped because it is already
  // present.
  std::string expected = "foreign=kept\nimpCity=Köln\n";
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i) {
    if (i == imprint::City) continue;
    expected += std::string(imprint::kFields[i].prefKey) + "=" + read.contact[i] + "\n";
  }
  expected += "DisclaimerLink=" + kDefaultLink + "\n" + companyRecordsFor(read);
  EXPECT_EQ(readFile(path), expected);
}

TEST_F(StoredSettingsTest, SaveKeepsRecordsWrittenBySomeoneElseSinceTheLastRead) {
  prefs::Settings values = prefs::readSettings(startDefaults());
  ASSERT_TRUE(prefs::writeSettings(values));
  // Another writer appends a record after this process last read the file. The next save must read
  // the file again and keep that record at the end.
  writeFile(path, readFile(path) + "otherCopy=1\n");

  values.contact[imprint::Phone] = "+49 30 123";
  ASSERT_TRUE(prefs::writeSettings(values));
  EXPECT_EQ(readFile(path), fileFor(values) + "otherCopy=1\n");
}

TEST_F(StoredSettingsTest, FailedSaveIsReportedAndChangesNothing) {
  // A directory at the settings path makes the write fail. writeSettings must report false, and
  // the directory must stay a directory with nothing written into it.
  fs::create_directory(path);
  EXPECT_FALSE(prefs::writeSettings(startDefaults()));
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_TRUE(fs::is_empty(path));
}

// ru_maxrss is the process's peak resident size so far, which Linux reports in KiB and which never
// goes down.
long peakMemoryKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Reading and saving cost about the file's size in memory, however many records it
// holds: 20 MiB of line breaks are 20 million records. Under ctest each test runs in a
// process of its own, so the peak measured is this test's.
TEST_F(StoredSettingsTest, AFileOfLineBreaksCostsAboutItsSizeInMemory) {
  // As many as the size cap lets a save write (each becomes "=" and a line
  // break): a million records of nothing.
  constexpr std::size_t kBytes = std::size_t(EasyPrefs::kLargestFileBytes) / 2 - 4096;
  // Each empty line is read as a record with an empty name and value, and saved as "=\n", so the
  // saved file doubles in size. Twice kBytes is 8192 bytes below the size cap, and the program's
  // own appended records must fit into that room.
  std::ofstream(path, std::ios::binary) << std::string(kBytes, '\n');
  // Taking the peak after writing the test file leaves, in the difference, only what reading and
  // saving add.
  const long before = peakMemoryKiB();
  prefs::Settings values = prefs::readSettings(startDefaults());
  values.contact[imprint::City] = "Ulm";
  ASSERT_TRUE(prefs::writeSettings(values));
  const long grownKiB = peakMemoryKiB() - before;
  // The peak may grow by less than the saved file's size; twice kBytes in KiB is the size the save
  // writes.
  EXPECT_LT(grownKiB, long(2 * kBytes / 1024)) << "the peak grew by " << grownKiB / 1024 << " MiB";

  // Every empty line stays a record, written as one with an empty name and value.
  const std::string records = fileFor(values);
  // The saved file is 2 * kBytes of "=\n" pairs followed by the program's records in new-file
  // order, so its size must match exactly.
  ASSERT_EQ(fs::file_size(path), 2 * kBytes + records.size());
  std::ifstream in(path, std::ios::binary);
  in.seekg(std::streamoff(2 * kBytes));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), records);
  in.seekg(0);
  std::string head(4096, '\0');
  in.read(head.data(), std::streamsize(head.size()));
  // The first 4096 bytes are checked two at a time, and each pair must be "=\n", one empty record.
  for (std::size_t i = 0; i < head.size(); i += 2) ASSERT_EQ(head.substr(i, 2), "=\n") << i;
}

}  // namespace
