/*
 * Exercises judgeManifest, which takes an HTTP status, a response body and the running version. It
 * returns a verdict with an outcome code and its message, an optional record of the manifest's
 * fields and an optional XML error text. The tests cover how each productData attribute lands in
 * its field, the outcomes for status codes and document shapes, and how a later productData
 * replaces an earlier one. They also cover how a partly malformed document is judged by what the
 * parser kept. The rest check that outside files and DTDs are never read, that entity expansion
 * and oversized start tags are refused, and that another encoding comes back as UTF-8;
 * expectRefusedOrRead checks the refusal tables.
 */
#include "update/ManifestJudge.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "testing/TestEnvironment.h"

namespace {

using update::judgeManifest;

// One productData carrying the eleven attributes the first test reads back. Its release notes use
// numeric and named character references, so the test can see that entities in attribute values
// are expanded. Its pVersion 1.4.0 is newer than the 1.3.2 the tests pass as the running version.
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

// Builds the smallest manifest the judge reads through: a declaration, a root and a productData
// holding only pVersion, so every other field of the record stays empty.
std::string manifestWithVersion(const std::string& version) {
  return "<?xml version=\"1.0\"?><root><productData pVersion=\"" + version + "\"/></root>";
}

TEST(ManifestJudge, ReadsEveryAttributeIntoItsField) {
  const auto verdict = judgeManifest(200, kNewManifest, "1.3.2");
  ASSERT_TRUE(verdict.record.has_value());
  const UpdateClass& r = *verdict.record;
  // The attribute bundleid is stored in the field BundleID, so attribute and field names do not
  // always match letter for letter.
  EXPECT_EQ(r.BundleID, "example.orvik.Kalvento");
  EXPECT_EQ(r.pCreator, "ORVK");
  EXPECT_EQ(r.pVersion, "1.4.0");
  EXPECT_EQ(r.productPageURLde, "http://www.orvik.example/de");
  EXPECT_EQ(r.productPageURLen, "http://www.orvik.example/en");
  EXPECT_EQ(r.productDownloadURLwindows, "http://dl.orvik.example/win");
  EXPECT_EQ(r.productDownloadURLlinux, "http://dl.orvik.example/linux");
  EXPECT_EQ(r.productDownloadURLarm, "http://dl.orvik.example/arm");
  EXPECT_EQ(r.pReleaseDateString, "2026-11-30");
  // ReleaseDate is parsed from pReleaseDateString into a CalendarDate, while pReleaseDateString
  // keeps the manifest's text as written.
  EXPECT_EQ(r.ReleaseDate, (update::CalendarDate{2026, 11, 30}));
  // Character references come back as UTF-8 bytes and "&amp;" as a plain ampersand. The literal is
  // split because a hex escape runs on through every hex digit, so the B and e of the next word
  // would be swallowed into the escape.
  EXPECT_EQ(r.pReleaseNotesDE,
            "\xE2\x80\xA2Neu\xE2\x80\xA2"
            "Besser");
  EXPECT_EQ(r.pReleaseNotesEN, "\xE2\x80\xA2New & better");
  // A well-formed manifest leaves xmlError empty.
  EXPECT_FALSE(verdict.xmlError.has_value());
}

TEST(ManifestJudge, OutcomeTable) {
  // One row: the status and body given to the judge, the running version, and the expected outcome
  // code, message and whether a record comes back.
  struct Case {
    const char* name;
    int status;
    std::string body;
    const char* current;
    int outcome;
    const char* message;
    bool parsed;
  };
  // A 500 with a manifest is still judged on the manifest, while a 404 fails whatever the body
  // holds. A body with no XML declaration, or an empty one, is "not valid XML", but a byte-order
  // mark and blank lines before the declaration are passed over. A productData only before the
  // declaration is not found. One inside a comment is no element, so an empty record comes back
  // with outcome 0. A manifest "1.3.2B" against a running "1.3.2b" is no new version.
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
  // Each row is judged on its own; its name is streamed into every failed expectation to tell the
  // rows apart.
  for (const auto& c : cases) {
    const auto verdict = judgeManifest(c.status, c.body, c.current);
    EXPECT_EQ(verdict.outcome, c.outcome) << c.name;
    EXPECT_EQ(verdict.message, c.message) << c.name;
    EXPECT_EQ(verdict.record.has_value(), c.parsed) << c.name;
  }
}

// Fields are not merged across productData elements. The record comes from the last one in
// document order, nested ones included, so pCreator, set only by the first, ends up empty.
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
  // Outcome 0 because the surviving version 1.0 is older than 1.3.2, although the first element
  // offered 9.0.
  EXPECT_EQ(verdict.outcome, 0);
}

// A parse error still yields a record and an error text. The document is judged on what was parsed
// before the fault rather than reported as invalid XML.
TEST(ManifestJudge, MalformedXmlIsReportedAndJudgedByWhatWasKept) {
  // The fault comes before the root element, so the parser keeps no productData.
  const auto broken =
      judgeManifest(200, "<?xml version=\"1.0\"?><<productData pVersion=\"2.0\"/>", "1.3.2");
  ASSERT_TRUE(broken.xmlError.has_value());
  EXPECT_FALSE(broken.xmlError->empty());
  // The error text carries no trailing newline.
  EXPECT_NE(broken.xmlError->back(), '\n');
  // With no productData kept, the version is empty and the outcome is 0 with "No new version", not
  // outcome 4 for a missing tag.
  EXPECT_EQ(broken.outcome, 0);
  EXPECT_EQ(broken.message, "No new version");
  ASSERT_TRUE(broken.record.has_value());
  EXPECT_EQ(broken.record->pVersion, "");

  // A complete element before the fault survives it.
  const auto unclosed = judgeManifest(
      200, "<?xml version=\"1.0\"?><root><productData pVersion=\"2.0\"/><oops></root>", "1.3.2");
  // Here the productData comes before the unclosed element, so its 2.0 is judged newer than 1.3.2
  // and the outcome is 5 despite the error.
  EXPECT_TRUE(unclosed.xmlError.has_value());
  EXPECT_EQ(unclosed.outcome, 5);
  ASSERT_TRUE(unclosed.record.has_value());
  EXPECT_EQ(unclosed.record->pVersion, "2.0");
}

// A release date that cannot be parsed leaves ReleaseDate empty, keeps the text and leaves the
// outcome as the version decides it.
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

// True when any of the eleven listed string fields contains needle; used to look for the file's
// content anywhere in a record.
bool recordContains(const UpdateClass& r, const std::string& needle) {
  for (const std::string* field :
       {&r.BundleID, &r.pCreator, &r.productPageURLde, &r.pReleaseNotesDE,
        &r.pReleaseNotesEN, &r.pVersion, &r.pReleaseDateString, &r.productPageURLen,
        &r.productDownloadURLlinux, &r.productDownloadURLwindows, &r.productDownloadURLarm})
    if (field->find(needle) != std::string::npos) return true;
  return false;
}

// Writes a file with a known marker, then judges manifests that point at it through a general
// entity in attributes and content, a parameter entity, an ATTLIST default and an outside DTD. The
// marker must appear neither in the record nor in the error text.
TEST(ManifestJudge, ExternalEntitiesAreNeverLoaded) {
  const std::string secretPath = testing_env::homeDir() + "/secret.txt";
  const std::string secret = "SECRET-4711";
  testing_env::writeFile(secretPath, secret);
  // The file URI in double quotes, used as the system literal of every declaration below.
  const std::string external = "\"file://" + secretPath + "\"";
  const std::string dtd = "<!DOCTYPE root [<!ENTITY xxe SYSTEM " + external +
                          "><!ENTITY % pe SYSTEM " + external +
                          "><!ATTLIST productData pCreator CDATA \"&xxe;\">%pe;]>";
  // The third manifest names the file itself as the document's DTD and uses an entity it never
  // declares.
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
    // A record comes back for each manifest, whether its DOCTYPE was refused or read past.
    ASSERT_TRUE(verdict.record.has_value()) << body;
    EXPECT_FALSE(recordContains(*verdict.record, secret)) << body;
    // An error text may or may not arise; when it does, it must not quote the file either.
    if (verdict.xmlError) EXPECT_EQ(verdict.xmlError->find(secret), std::string::npos);
  }
}

// Builds a DOCTYPE of ten entities: e0 holds twelve characters and each later one references its
// predecessor ten times.
TEST(ManifestJudge, NestedInternalEntitiesCannotBlowUp) {
  std::string dtd = "<!DOCTYPE r [<!ENTITY e0 \"LOLLOLLOLLOL\">";
  for (int i = 1; i <= 9; ++i) {
    dtd += "<!ENTITY e" + std::to_string(i) + " \"";
    // Each level multiplies by ten: e1 stands for 120 characters, e2 for 1,200, and so on up to
    // e9.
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
  // The refusal shows up as an XML error, while a record still comes back.
  EXPECT_TRUE(verdict.xmlError.has_value());
}

// One entity of 4 KB referenced 20,000 times in attributes: no nesting and
// no outside file, only repetition (80 MB for each attribute value read).
std::string quadraticBlowUp() {
  // The 4,096-character entity is declared once in the internal subset.
  std::string manifest = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"" +
                         std::string(4096, 'A') + "\">]><r><productData pVersion=\"2.0\" pReleaseNotesEN=\"";
  // Each reference is three characters, so the body stays near 60 KB while expanding to 20,000 ×
  // 4,096 = 81,920,000 characters.
  for (int i = 0; i < 20000; ++i) manifest += "&a;";
  return manifest + "\"/></r>";
}

// A manifest the judge refuses unread, or reads through to version 9.0.
struct RefusalCase {
  // Label that SCOPED_TRACE attaches to every failure of the row.
  const char* name;
  // The whole manifest, judged with status 200 and running version 1.3.2.
  std::string body;
  // True when the row must be refused; false when it must be read through to version 9.0.
  bool refused;
};

// A refused manifest is a malformed one of which nothing was kept, its
// error naming `reason`; an accepted one offers 9.0.
void expectRefusedOrRead(const std::vector<RefusalCase>& cases, const char* reason) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto verdict = judgeManifest(200, c.body, "1.3.2");
    // Both branches get a record: a refusal leaves an empty one rather than none.
    ASSERT_TRUE(verdict.record.has_value());
    if (c.refused) {
      ASSERT_TRUE(verdict.xmlError.has_value());
      // The error must contain reason, which tells a refusal for this cause apart from any other
      // parse error.
      EXPECT_NE(verdict.xmlError->find(reason), std::string::npos) << *verdict.xmlError;
      EXPECT_EQ(verdict.outcome, 0);
      EXPECT_EQ(verdict.message, "No new version");
      // Empty version and notes show that nothing of the document was kept.
      EXPECT_EQ(verdict.record->pVersion, "");
      EXPECT_EQ(verdict.record->pReleaseNotesEN, "");
    } else {
      // gtest evaluates the streamed message only when the expectation fails, so the dereference
      // runs only when xmlError holds a value.
      EXPECT_FALSE(verdict.xmlError.has_value()) << *verdict.xmlError;
      EXPECT_EQ(verdict.outcome, 5);
      EXPECT_EQ(verdict.record->pVersion, "9.0");
    }
  }
}

// A DOCTYPE with an internal subset, where entities are declared, is refused
// before anything in it is read, as a malformed manifest of which nothing was
// kept. One that only names an outside DTD is read past, the DTD unread.
TEST(ManifestJudge, OnlyADocumentTypeWithDeclarationsOfItsOwnIsRefused) {
  // The body each row appends after its declaration and DOCTYPE; reading its 9.0 proves the
  // document was read.
  const std::string manifest = "<r><productData pVersion=\"9.0\"/></r>";
  // Refused rows: any internal subset, even an empty "[ ]" after a system identifier, and the
  // quadratic blow-up. Read rows: SYSTEM and PUBLIC identifiers, a "[" inside a quoted system
  // literal, and a bare name.
  const std::vector<RefusalCase> cases = {
      {"internal subset",
       "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY v \"9.0\">]>"
       "<r><productData pVersion=\"&v;\"/></r>",
       true},
      {"outside DTD and internal subset",
       "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"x.dtd\" [ ]>" + manifest, true},
      {"quadratic blow-up", quadraticBlowUp(), true},
      {"system",
       "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"http://127.0.0.1:9/x.dtd\">" + manifest, false},
      {"public",
       "<?xml version=\"1.0\"?><!DOCTYPE r PUBLIC \"-//Orvik//Updates 1.0//EN\" "
       "'updates.dtd' >" +
           manifest,
       false},
      {"a \"[\" in the outside DTD's name",
       "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"x[1].dtd\">" + manifest, false},
      {"name only", "<?xml version=\"1.0\"?><!DOCTYPE r>" + manifest, false},
  };
  // Every refused row must carry the word "DOCTYPE" in its error.
  expectRefusedOrRead(cases, "DOCTYPE");
}

// The outside DTD is a named pipe: opening it to read would wait for a
// writer, so a judge that tried would not return.
TEST(ManifestJudge, AnOutsideDtdIsNeverOpened) {
  // The pipe sits where the DTD is addressed and has no writer, so any open for reading would
  // block.
  const std::string pipe = testing_env::homeDir() + "/updates.dtd";
  // Removes a pipe left by an earlier run, since mkfifo fails when the path already exists.
  unlink(pipe.c_str());
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // The DTD is addressed once as a file URI and once as a bare path.
  for (const std::string& address : {"file://" + pipe, pipe}) {
    SCOPED_TRACE(address);
    const std::string body = "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"" + address +
                             "\"><r><productData pVersion=\"9.0\"/></r>";
    // Runs the judge on its own thread, so that a blocked open leaves the test thread free to
    // notice.
    auto judged = std::async(std::launch::async, [&] { return judgeManifest(200, body, "1.3.2"); });
    if (judged.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "the judge opened the DTD";
      // Opening the write end lets a reader blocked in open return, so the get below does not hang
      // once the failure is recorded.
      close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));  // lets the reader go
    }
    // Read past without being opened, the DTD leaves version 9.0 judged newer than 1.3.2.
    EXPECT_EQ(judged.get().outcome, 5);
  }
  // Removes the pipe so the home directory is left as it was.
  unlink(pipe.c_str());
}

// Appends count empty attributes named prefix plus index; attributes(2) gives a0 and a1, each
// preceded by the prefix's space and holding an empty value.
std::string attributes(int count, const char* prefix = " a") {
  std::string text;
  for (int i = 0; i < count; ++i) text += prefix + std::to_string(i) + "=\"\"";
  return text;
}

// 100,000 attributes on one element, which the parser would compare pairwise
// for a minute, and 257 wherever XML lets them stand: refused before parsing,
// as a malformed manifest. Quotes, "=" and tags in comments, processing
// instructions, CDATA sections, text and values neither hide a tag from the
// count nor add one.
TEST(ManifestJudge, AStartTagOfTooManyAttributesIsRefusedUnparsed) {
  const std::string decl = "<?xml version=\"1.0\"?>";
  // pVersion plus 256 generated attributes makes 257. That is one more than the "256 of them" row
  // below, where pVersion plus 255 is read.
  const std::string many = "<productData pVersion=\"9.0\"" + attributes(256) + "/>";
  // Refused rows put the oversized tag behind text with unmatched quotes or a ">", inside a value,
  // as namespace declarations, or after a character XML forbids. Accepted rows put the same text
  // inside a comment, a CDATA section or a processing instruction, where it is no tag, or fill a
  // value with "=" signs.
  const std::vector<RefusalCase> cases = {
      {"100,000", decl + "<r><productData pVersion=\"9.0\"" + attributes(100000) + "/></r>", true},
      {"behind a comment with an apostrophe", decl + "<!-- don't --><r>" + many + "</r>", true},
      {"behind a processing instruction with a quote",
       decl + "<?note say \"hi?><r>" + many + "</r>", true},
      {"behind a CDATA section with a quote", decl + "<r><![CDATA[ \" ' > ]]>" + many + "</r>",
       true},
      {"behind a DOCTYPE with a quote in its DTD's name",
       decl + "<!DOCTYPE r SYSTEM \"it's.dtd\"><r>" + many + "</r>", true},
      {"behind quotes in text", decl + "<r>it's \"so\" " + many + "</r>", true},
      {"behind a \">\" in a value", decl + "<r><x a=\">\" b='\"'/>" + many + "</r>", true},
      {"in a value, where the parser ends the value and reads the tag",
       decl + "<r><x a=\"" + many + "\"/></r>", true},
      {"as namespace declarations",
       decl + "<r><productData pVersion=\"9.0\"" + attributes(257, " xmlns:n") + "/></r>", true},
      {"after a character XML does not allow", decl + "<r><!-- \x01 --><x a=\"" + many + "\"/></r>",
       true},
      {"256 of them", decl + "<r><productData pVersion=\"9.0\"" + attributes(255) + "/></r>",
       false},
      {"\"=\" in a value",
       decl + "<r><productData pVersion=\"9.0\" pCreator=\"" + std::string(300, '=') + "\"/></r>",
       false},
      {"attributes in a comment",
       decl + "<!-- " + many + " --><r><productData pVersion=\"9.0\"/></r>", false},
      {"attributes in a CDATA section",
       decl + "<r><![CDATA[" + many + "]]><productData pVersion=\"9.0\"/></r>", false},
      {"attributes in a processing instruction",
       decl + "<?note " + many + "?><r><productData pVersion=\"9.0\"/></r>", false},
  };
  // Every refused row must carry the word "attributes" in its error.
  expectRefusedOrRead(cases, "attributes");
}

// The manifest is read as UTF-8, converted from the encoding it names.
TEST(ManifestJudge, AManifestInAnotherEncodingIsConvertedFirst) {
  // The notes hold two single-byte ISO-8859-1 characters outside ASCII.
  const std::string latin1 =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><productData "
      "pVersion=\"9.0\" pReleaseNotesDE=\"Gr\xFC\xDF"
      "e\"/></r>";
  const auto verdict = judgeManifest(200, latin1, "1.3.2");
  // The streamed message dereferences xmlError only when the expectation fails, that is, only when
  // it holds a value.
  EXPECT_FALSE(verdict.xmlError.has_value()) << *verdict.xmlError;
  ASSERT_TRUE(verdict.record.has_value());
  // Both characters come back as the two-byte UTF-8 sequences of the same code points.
  EXPECT_EQ(verdict.record->pReleaseNotesDE, "Gr\u00FC\u00DFe");
}

}  // namespace
