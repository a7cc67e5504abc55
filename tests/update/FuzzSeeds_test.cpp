// Replays the seeds of the manifest and version fuzzers
// (tests/data/fuzz/manifest_judge/, tests/data/fuzz/version_compare/), the
// inputs they found worth keeping among them, with the same properties.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ManifestAttributeAgreement.h"
#include "testing/TestEnvironment.h"
#include "update/ManifestJudge.h"
#include "update/VersionCompare.h"

namespace {

namespace fs = std::filesystem;
using update::compareVersion;

// Every seed of a fuzz target, by file name.
std::map<std::string, std::string> seeds(const char* target) {
  // Keying by file name makes the map iterate in name order. A missing directory makes
  // directory_iterator throw, so the test fails instead of passing with no seeds.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(fs::path(KALVENTO_TEST_DATA_DIR) / "fuzz" / target))
    files[entry.path().filename().string()] = testing_env::readFile(entry.path());
  return files;
}

// A manifest seed: the HTTP status as decimal text on the first line, the body after it.
struct Answer {
  int status = 200;
  std::string_view body;
};

// The first line counts as a status only if from_chars reads all of it as an int. Otherwise, or
// when there is no line feed at all, the whole input is the body and the status stays 200. For
// example "404\n<x/>" gives {404, "<x/>"}, while "40x\n<x/>" and "\n<x/>" are kept whole with
// status 200.
Answer answerOf(std::string_view input) {
  Answer answer{200, input};
  if (const auto newline = input.find('\n'); newline != std::string_view::npos) {
    int status = 0;
    // Only the text before the line feed is parsed. A number too large for int sets ec to
    // result_out_of_range and is rejected like any other non-number.
    const auto result = std::from_chars(input.data(), input.data() + newline, status);
    // Requiring ptr to reach the line feed rejects a number with text after it, such as "200 OK".
    if (result.ec == std::errc() && result.ptr == input.data() + newline)
      answer = {status, input.substr(newline + 1)};
  }
  return answer;
}

// Every seed is judged against this installed version.
constexpr std::string_view kCurrent = "1.3.2";

TEST(ManifestSeeds, EveryAnswerGetsAKnownOutcomeAndItsMessage) {
  // Each known outcome code maps to every message it may carry. The not-found-or-not-XML outcome
  // has two.
  const std::map<int, std::vector<std::string>> messages = {
      {update::kNoNewVersion, {"No new version"}},
      {update::kNotFoundOrNotXml, {"404 error returned from server", "File was not valid XML"}},
      {update::kNoProductData, {"productVersion tag was not found"}},
      {update::kNewVersion, {"New version found"}}};
  const auto files = seeds("manifest_judge");
  ASSERT_GE(files.size(), 4u);
  for (const auto& [name, content] : files) {
    SCOPED_TRACE(name);
    const Answer answer = answerOf(content);
    const auto verdict = update::judgeManifest(answer.status, answer.body, kCurrent);
    // An unknown outcome fails the seed here, before at() could throw.
    ASSERT_EQ(messages.count(verdict.outcome), 1u) << verdict.outcome;
    const auto& known = messages.at(verdict.outcome);
    EXPECT_NE(std::find(known.begin(), known.end(), verdict.message), known.end()) << verdict.message;
    // Only these two outcomes carry a parsed record. The record must be present for them and
    // absent for the others.
    const bool parsed = verdict.outcome == update::kNoNewVersion || verdict.outcome == update::kNewVersion;
    ASSERT_EQ(verdict.record.has_value(), parsed);
    if (parsed) {
      // The outcome must be a new version exactly when compareVersion finds the manifest's version
      // newer than kCurrent, and no new version otherwise.
      EXPECT_EQ(compareVersion(verdict.record->pVersion, kCurrent),
                verdict.outcome == update::kNewVersion);
    }
  }
}

TEST(ManifestSeeds, NamedSeedsGetTheirOutcome) {
  const auto files = seeds("manifest_judge");
  const struct {
    const char* seed;
    int outcome;
  } cases[] = {{"new_version", update::kNewVersion},
               {"not_found", update::kNotFoundOrNotXml},
               {"no_xml", update::kNotFoundOrNotXml},
               {"broken_later_data", update::kNewVersion},
               {"entity_expansion", update::kNoNewVersion},
               {"external_entity", update::kNoNewVersion},
               // A tag of 300 attributes, refused whatever stands before it.
               {"comment_apostrophe_before_root", update::kNoNewVersion},
               {"processing_instruction_quote_before_root", update::kNoNewVersion},
               {"cdata_quote_in_root", update::kNoNewVersion},
               {"quotes_in_text_before_root", update::kNoNewVersion},
               {"tag_inside_a_value", update::kNoNewVersion},
               {"namespace_declarations", update::kNoNewVersion},
               // "=" where no tag is, and a DOCTYPE that only names its DTD: read as ever.
               {"equals_in_comment_and_instruction", update::kNewVersion},
               {"doctype_naming_an_outside_dtd", update::kNewVersion},
               {"doctype_public", update::kNewVersion}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    // A seed that was renamed or removed fails here rather than throwing from at().
    ASSERT_EQ(files.count(c.seed), 1u);
    const Answer answer = answerOf(files.at(c.seed));
    EXPECT_EQ(update::judgeManifest(answer.status, answer.body, kCurrent).outcome, c.outcome);
  }
}

TEST(ManifestSeeds, TheMarkupScanAndTheParserAgreeAboutEveryTagsAttributes) {
  for (const auto& [name, content] : seeds("manifest_judge")) {
    SCOPED_TRACE(name);
    // markupScanDisagrees returns nullptr when the two readings agree. Any other result is printed
    // by EXPECT_STREQ under the seed's trace.
    EXPECT_STREQ(fuzzcheck::markupScanDisagrees(answerOf(content).body), nullptr);
  }
}

TEST(ManifestSeeds, EntitiesAreNeitherExpandedNorFetched) {
  const auto files = seeds("manifest_judge");
  for (const char* seed : {"entity_expansion", "external_entity"}) {
    SCOPED_TRACE(seed);
    // Both seeds must still parse into a record. The size bounds fail the test if either field
    // grew far beyond its text while being read.
    const Answer answer = answerOf(files.at(seed));
    const auto verdict = update::judgeManifest(answer.status, answer.body, kCurrent);
    ASSERT_TRUE(verdict.record.has_value());
    EXPECT_LT(verdict.record->pVersion.size(), 1000u);
    EXPECT_LT(verdict.record->pReleaseNotesEN.size(), 1000u);
    EXPECT_EQ(verdict.record->pReleaseNotesEN.find("root:"), std::string::npos);
  }
}

// A version seed: up to three versions separated by line feeds, the last taking the rest.
std::vector<std::string_view> versionsOf(std::string_view input) {
  // Only the first two line feeds split, so "a\nb\nc\nd" gives "a", "b", "c\nd". Input with no
  // line feed, including empty input, gives one part. The views point into input, so the string
  // behind it must outlive them.
  std::vector<std::string_view> parts;
  for (int i = 0; i < 2; ++i) {
    const auto newline = input.find('\n');
    if (newline == std::string_view::npos) break;
    parts.push_back(input.substr(0, newline));
    input = input.substr(newline + 1);
  }
  parts.push_back(input);
  return parts;
}

TEST(VersionSeeds, TokensAreMaximalRunsThatJoinBackToTheText) {
  const auto files = seeds("version_compare");
  ASSERT_GE(files.size(), 3u);
  for (const auto& [name, content] : files) {
    for (const auto version : versionsOf(content)) {
      SCOPED_TRACE(name + ": " + std::string(version));
      // The stale token fails the test if splitVersion appends to its output instead of replacing
      // it.
      std::vector<std::string> tokens{"left over"};
      update::splitVersion(version, tokens);
      ASSERT_FALSE(tokens.empty());
      std::string joined;
      for (std::size_t i = 0; i < tokens.size(); ++i) {
        joined += tokens[i];
        // Only an empty version may produce an empty token.
        EXPECT_TRUE(!tokens[i].empty() || version.empty());
        const int kind = update::getCharType(tokens[i]);
        if (kind == update::kTextKind)
          EXPECT_EQ(tokens[i].find_first_of(".0123456789"), std::string::npos) << tokens[i];
        // Two neighbouring tokens of the same kind would mean one run was split. Dot tokens are
        // exempt, so consecutive dots may stand as separate tokens.
        if (i > 0 && kind != update::kDotKind)
          EXPECT_NE(update::getCharType(tokens[i - 1]), kind) << tokens[i];
      }
      // Joining the tokens must give back the exact text, so no character is dropped, added or
      // changed.
      EXPECT_EQ(joined, version);
    }
  }
}

TEST(VersionSeeds, NewerThanIsAStrictOrder) {
  // Every seed's versions, plus each against all the others.
  std::vector<std::string> versions;
  // The versions are copied into strings because the map returned by seeds() is destroyed when
  // this loop ends, and views into it would dangle.
  for (const auto& [name, content] : seeds("version_compare"))
    for (const auto version : versionsOf(content)) versions.emplace_back(version);
  ASSERT_GE(versions.size(), 9u);
  // compareVersion(a, b) means a is newer than b. These loops check that the relation is
  // irreflexive, asymmetric and transitive, and that versions neither newer than the other compare
  // alike against every third version. The work grows with the cube of the version count.
  for (const auto& a : versions) {
    EXPECT_FALSE(compareVersion(a, a)) << a;
    for (const auto& b : versions) {
      EXPECT_FALSE(compareVersion(a, b) && compareVersion(b, a)) << a << " / " << b;
      for (const auto& c : versions) {
        if (compareVersion(a, b) && compareVersion(b, c))
          EXPECT_TRUE(compareVersion(a, c)) << a << " > " << b << " > " << c;
        if (!compareVersion(a, b) && !compareVersion(b, a))
          EXPECT_EQ(compareVersion(a, c), compareVersion(b, c)) << a << " ~ " << b << " vs " << c;
      }
    }
  }
}

}  // namespace
