#include "update/ManifestJudge.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/TestEnvironment.h"

namespace {

using update::judgeManifest;

const std::string kNewManifest =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<plist><productData bundleid=\"example.orvik.Kalvento\" pCreator=\"ORVK\" pVersion=\"1.4.0\""
    " productPageURLde=\"http://www.orvik.example/de\" "
    "productPageURLen=\"http://www.orvik.example/en\""
    " productDownloadURLwindows=\"http://dl.orvik.example/win\""
    " productDownloadURLlinux=\"http://dl.orvik.example/linux\""
    " productDownloadURLarm=\"http://dl.orvik.example/arm\" pReleaseDateString=\"2026-11-30\""
    " pReleaseNotesDE=\"&#8226;Neu&#8226;Besser\" pReleaseNotesEN=\"&#8226;New &amp; better\"/>"
    "</plist>";

std::string manifestWithVersion(const std::string& version) {
  return "<?xml version=\"1.0\"?><root><productData pVersion=\"" + version + "\"/></root>";
}

TEST(ManifestJudge, ReadsEveryAttributeIntoItsField) {
  const auto verdict = judgeManifest(200, kNewManifest, "1.3.2");
  ASSERT_TRUE(verdict.record.has_value());
  const UpdateClass& r = *verdict.record;
  EXPECT_EQ(r.BundleID, "example.orvik.Kalvento");
  EXPECT_EQ(r.pCreator, "ORVK");
  EXPECT_EQ(r.pVersion, "1.4.0");
  EXPECT_EQ(r.productPageURLde, "http://www.orvik.example/de");
  EXPECT_EQ(r.productPageURLen, "http://www.orvik.example/en");
  EXPECT_EQ(r.productDownloadURLwindows, "http://dl.orvik.example/win");
  EXPECT_EQ(r.productDownloadURLlinux, "http://dl.orvik.example/linux");
  EXPECT_EQ(r.productDownloadURLarm, "http://dl.orvik.example/arm");
  EXPECT_EQ(r.pReleaseDateString, "2026-11-30");
  EXPECT_EQ(r.ReleaseDate, (update::CalendarDate{2026, 11, 30}));
  EXPECT_EQ(r.pReleaseNotesDE,
            "\xE2\x80\xA2Neu\xE2\x80\xA2"
            "Besser");
  EXPECT_EQ(r.pReleaseNotesEN, "\xE2\x80\xA2New & better");
  EXPECT_FALSE(verdict.xmlError.has_value());
}

TEST(ManifestJudge, OutcomeTable) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    const char* current;
    int outcome;
    const char* message;
    bool parsed;
  };
  const Case cases[] = {
      {"newer", 200, kNewManifest, "1.3.2", 5, "New version found", true},
      {"same", 200, manifestWithVersion("1.3.2"), "1.3.2", 0, "No new version", true},
      {"older", 200, manifestWithVersion("1.3.1"), "1.3.2", 0, "No new version", true},
      {"manifest version taken as written", 200, manifestWithVersion("1.3.2B"), "1.3.2b", 0,
       "No new version", true},
      {"byte-order mark and blank lines first", 200,
       "\xEF\xBB\xBF\n\n  " + manifestWithVersion("2.0"), "1.3.2", 5, "New version found", true},
      {"status 500 with a manifest", 500, manifestWithVersion("2.0"), "1.3.2", 5,
       "New version found", true},
      {"404 even with a manifest", 404, manifestWithVersion("2.0"), "1.3.2", 3,
       "404 error returned from server", false},
      {"no declaration", 200, "<root><productData pVersion=\"2.0\"/></root>", "1.3.2", 3,
       "File was not valid XML", false},
      {"empty body", 200, "", "1.3.2", 3, "File was not valid XML", false},
      {"productData only before the declaration", 200,
       "<productData/><?xml version=\"1.0\"?><root/>", "1.3.2", 4,
       "productVersion tag was not found", false},
      {"no productData", 200, "<?xml version=\"1.0\"?><root><product/></root>", "1.3.2", 4,
       "productVersion tag was not found", false},
      {"productData in a comment only", 200,
       "<?xml version=\"1.0\"?><root><!-- <productData pVersion=\"9\"/> --></root>", "1.3.2", 0,
       "No new version", true},
  };
  for (const auto& c : cases) {
    const auto verdict = judgeManifest(c.status, c.body, c.current);
    EXPECT_EQ(verdict.outcome, c.outcome) << c.name;
    EXPECT_EQ(verdict.message, c.message) << c.name;
    EXPECT_EQ(verdict.record.has_value(), c.parsed) << c.name;
  }
}

TEST(ManifestJudge, LaterProductDataOverwritesEarlier) {
  const std::string body =
      "<?xml version=\"1.0\"?><root>"
      "<productData pVersion=\"9.0\" pCreator=\"first only\" pReleaseNotesEN=\"one\"/>"
      "<group><productData pVersion=\"1.0\" pReleaseNotesEN=\"two\"/></group></root>";
  const auto verdict = judgeManifest(200, body, "1.3.2");
  ASSERT_TRUE(verdict.record.has_value());
  EXPECT_EQ(verdict.record->pVersion, "1.0");
  EXPECT_EQ(verdict.record->pReleaseNotesEN, "two");
  EXPECT_EQ(verdict.record->pCreator, "");
  EXPECT_EQ(verdict.outcome, 0);
}

TEST(ManifestJudge, MalformedXmlIsReportedAndJudgedByWhatWasKept) {
  // The fault comes before the root element, so the parser keeps no productData.
  const auto broken =
      judgeManifest(200, "<?xml version=\"1.0\"?><<productData pVersion=\"2.0\"/>", "1.3.2");
  ASSERT_TRUE(broken.xmlError.has_value());
  EXPECT_FALSE(broken.xmlError->empty());
  EXPECT_NE(broken.xmlError->back(), '\n');
  EXPECT_EQ(broken.outcome, 0);
  EXPECT_EQ(broken.message, "No new version");
  ASSERT_TRUE(broken.record.has_value());
  EXPECT_EQ(broken.record->pVersion, "");

  // A complete element before the fault survives it.
  const auto unclosed = judgeManifest(
      200, "<?xml version=\"1.0\"?><root><productData pVersion=\"2.0\"/><oops></root>", "1.3.2");
  EXPECT_TRUE(unclosed.xmlError.has_value());
  EXPECT_EQ(unclosed.outcome, 5);
  ASSERT_TRUE(unclosed.record.has_value());
  EXPECT_EQ(unclosed.record->pVersion, "2.0");
}

TEST(ManifestJudge, UnparsableDateLeavesNoDateButTheText) {
  const auto verdict = judgeManifest(
      200,
      "<?xml version=\"1.0\"?><r><productData pVersion=\"2.0\" pReleaseDateString=\"soon\"/></r>",
      "1.3.2");
  ASSERT_TRUE(verdict.record.has_value());
  EXPECT_FALSE(verdict.record->ReleaseDate.has_value());
  EXPECT_EQ(verdict.record->pReleaseDateString, "soon");
  EXPECT_EQ(verdict.outcome, 5);
}

bool recordContains(const UpdateClass& r, const std::string& needle) {
  for (const std::string* field :
       {&r.BundleID, &r.pCreator, &r.productPageURLde, &r.pReleaseNotesDE,
        &r.pReleaseNotesEN, &r.pVersion, &r.pReleaseDateString, &r.productPageURLen,
        &r.productDownloadURLlinux, &r.productDownloadURLwindows, &r.productDownloadURLarm})
    if (field->find(needle) != std::string::npos) return true;
  return false;
}

TEST(ManifestJudge, ExternalEntitiesAreNeverLoaded) {
  const std::string secretPath = testing_env::homeDir() + "/secret.txt";
  const std::string secret = "SECRET-4711";
  testing_env::writeFile(secretPath, secret);
  const std::string external = "\"file://" + secretPath + "\"";
  const std::string dtd = "<!DOCTYPE root [<!ENTITY xxe SYSTEM " + external +
                          "><!ENTITY % pe SYSTEM " + external +
                          "><!ATTLIST productData pCreator CDATA \"&xxe;\">%pe;]>";
  const std::string manifests[] = {
      "<?xml version=\"1.0\"?>" + dtd +
          "<root><productData pVersion=\"2.0\" "
          "pReleaseNotesEN=\"&xxe;\">&xxe;</productData></root>",
      "<?xml version=\"1.0\"?>" + dtd + "<root><productData pVersion=\"2.0\"/></root>",
      "<?xml version=\"1.0\"?><!DOCTYPE root SYSTEM " + external +
          "><root><productData pVersion=\"2.0\" pReleaseNotesDE=\"&xxe;\"/></root>",
  };
  for (const auto& body : manifests) {
    const auto verdict = judgeManifest(200, body, "1.3.2");
    ASSERT_TRUE(verdict.record.has_value()) << body;
    EXPECT_FALSE(recordContains(*verdict.record, secret)) << body;
    if (verdict.xmlError) EXPECT_EQ(verdict.xmlError->find(secret), std::string::npos);
  }
}

TEST(ManifestJudge, NestedInternalEntitiesCannotBlowUp) {
  std::string dtd = "<!DOCTYPE r [<!ENTITY e0 \"LOLLOLLOLLOL\">";
  for (int i = 1; i <= 9; ++i) {
    dtd += "<!ENTITY e" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) dtd += "&e" + std::to_string(i - 1) + ";";
    dtd += "\">";
  }
  dtd += "]>";
  const auto verdict =
      judgeManifest(200,
                    "<?xml version=\"1.0\"?>" + dtd +
                        "<r><productData pVersion=\"2.0\" pReleaseNotesEN=\"&e9;\"/></r>",
                    "1.3.2");
  ASSERT_TRUE(verdict.record.has_value());
  // Twelve times ten to the ninth bytes if expanded; the parser refuses long before.
  EXPECT_LT(verdict.record->pReleaseNotesEN.size(), 1000000u);
  EXPECT_TRUE(verdict.xmlError.has_value());
}

// One entity of 4 KB referenced 20,000 times in attributes: no nesting and
// no outside file, only repetition (80 MB for each attribute value read).
std::string quadraticBlowUp() {
  std::string manifest = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"" +
                         std::string(4096, 'A') + "\">]><r><productData pVersion=\"2.0\" pReleaseNotesEN=\"";
  for (int i = 0; i < 20000; ++i) manifest += "&a;";
  return manifest + "\"/></r>";
}

TEST(ManifestJudge, ADocumentTypeIsRefusedBeforeAnythingInItIsRead) {
  const struct {
    const char* name;
    std::string body;
  } cases[] = {
      {"internal subset", "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY v \"9.0\">]>"
                          "<r><productData pVersion=\"&v;\"/></r>"},
      {"external", "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"http://127.0.0.1:9/x.dtd\">"
                   "<r><productData pVersion=\"9.0\"/></r>"},
      {"empty", "<?xml version=\"1.0\"?><!DOCTYPE r><r><productData pVersion=\"9.0\"/></r>"},
      {"quadratic blow-up", quadraticBlowUp()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto verdict = judgeManifest(200, c.body, "1.3.2");
    // As a malformed manifest of which nothing could be kept: reported, and no newer release.
    ASSERT_TRUE(verdict.xmlError.has_value());
    EXPECT_NE(verdict.xmlError->find("DOCTYPE"), std::string::npos) << *verdict.xmlError;
    EXPECT_EQ(verdict.outcome, 0);
    EXPECT_EQ(verdict.message, "No new version");
    ASSERT_TRUE(verdict.record.has_value());
    EXPECT_EQ(verdict.record->pVersion, "");
    EXPECT_EQ(verdict.record->pReleaseNotesEN, "");
  }
}

// 100,000 attributes on one element, which the parser would compare pairwise
// for a minute: refused before parsing, as a malformed manifest. Eleven, and
// attribute-like text in a value, are read as ever.
TEST(ManifestJudge, AnElementWithThousandsOfAttributesIsRefusedUnparsed) {
  std::string many = "<?xml version=\"1.0\"?><r><productData pVersion=\"9.0\"";
  for (int i = 0; i < 100000; ++i) many += " a" + std::to_string(i) + "=\"\"";
  many += "/></r>";
  const auto refused = judgeManifest(200, many, "1.3.2");
  ASSERT_TRUE(refused.xmlError.has_value());
  EXPECT_NE(refused.xmlError->find("attributes"), std::string::npos) << *refused.xmlError;
  EXPECT_EQ(refused.outcome, 0);
  EXPECT_EQ(refused.record->pVersion, "");

  const auto read = judgeManifest(200,
                                  "<?xml version=\"1.0\"?><r><productData pVersion=\"2.0\" "
                                  "pCreator=\"" + std::string(300, '=') + "\"/></r>",
                                  "1.3.2");
  EXPECT_FALSE(read.xmlError.has_value());
  EXPECT_EQ(read.outcome, 5);
}

}  // namespace
