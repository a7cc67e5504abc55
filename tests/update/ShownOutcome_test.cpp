#include "update/ShownOutcome.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "update/ManifestJudge.h"

namespace {

using namespace update;

std::optional<UpdateClass> withVersion(std::string version) {
  UpdateClass record;
  record.pVersion = std::move(version);
  return record;
}

TEST(ShownOutcome, AReleaseCountsOnlyWithAVersion) {
  struct Case {
    const char* name;
    int outcome;
    std::optional<UpdateClass> record;
    int shown;
  };
  const Case cases[] = {
      {"up to date", kNoNewVersion, withVersion("1.3.2"), kNoNewVersion},
      {"newer release", kNewVersion, withVersion("9.0"), kNewVersion},
      {"no version: not up to date", kNoNewVersion, withVersion(""), kNoProductData},
      {"blanks are no version", kNoNewVersion, withVersion(" \t"), kNoProductData},
      {"no record at all", kNoNewVersion, std::nullopt, kNoProductData},
      {"no version: no update either", kNewVersion, withVersion(""), kNoProductData},
      // A failure stays the failure it was, whatever an earlier manifest left.
      {"refused connection", kSocketError, withVersion("9.0"), kSocketError},
      {"not found", kNotFoundOrNotXml, std::nullopt, kNotFoundOrNotXml},
      {"not given", kNotGiven, withVersion(""), kNotGiven},
  };
  for (const auto& c : cases) EXPECT_EQ(shownOutcome(c.outcome, c.record), c.shown) << c.name;
}

// What the manifest judge makes of manifests that name no version, as the
// update window then shows it.
TEST(ShownOutcome, ManifestsWithoutAVersionAreFailedChecks) {
  const char* manifests[] = {
      // Declarations inside the DOCTYPE are refused, with nothing kept.
      "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY v \"9.0\">]>"
      "<plist><productData pVersion=\"&v;\"/></plist>",
      "<?xml version=\"1.0\"?><plist><productData bundleid=\"x\"/></plist>",
  };
  for (const char* manifest : manifests) {
    const ManifestVerdict verdict = judgeManifest(200, manifest, "1.3.2");
    EXPECT_EQ(shownOutcome(verdict.outcome, verdict.record), kNoProductData) << manifest;
  }
}

}  // namespace
