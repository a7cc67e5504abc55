// The answer to an update request as anything a server could send. Input:
// the HTTP status as decimal text on the first line, the body after it (no
// number on the first line: status 200 and the whole input as the body).
// Besides the verdict's properties, the markup scan that guards the parser
// must agree with the parser about each tag's attributes
// (ManifestAttributeAgreement.h).
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "ManifestAttributeAgreement.h"
#include "update/ManifestJudge.h"
#include "update/VersionCompare.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  int status = 200;
  std::string_view body = input;
  if (const auto newline = input.find('\n'); newline != std::string_view::npos) {
    const auto result = std::from_chars(input.data(), input.data() + newline, status);
    if (result.ec == std::errc() && result.ptr == input.data() + newline) {
      body = input.substr(newline + 1);
    } else {
      status = 200;
    }
  }

  if (const char* broken = fuzzcheck::markupScanDisagrees(body))
    fuzzcheck::failed(broken, __FILE__, __LINE__);

  constexpr std::string_view kCurrent = "1.3.2";
  const update::ManifestVerdict verdict = update::judgeManifest(status, body, kCurrent);
  FUZZ_REQUIRE(verdict.outcome >= 0 && verdict.outcome <= 5);
  if (status == 404) FUZZ_REQUIRE(verdict.outcome == update::kNotFoundOrNotXml);
  switch (verdict.outcome) {
    case update::kNotFoundOrNotXml:
      FUZZ_REQUIRE(verdict.message == "404 error returned from server" ||
                   verdict.message == "File was not valid XML");
      FUZZ_REQUIRE(!verdict.record);
      break;
    case update::kNoProductData:
      FUZZ_REQUIRE(verdict.message == "productVersion tag was not found");
      FUZZ_REQUIRE(!verdict.record);
      break;
    case update::kNewVersion:
      FUZZ_REQUIRE(verdict.message == "New version found");
      FUZZ_REQUIRE(verdict.record);
      FUZZ_REQUIRE(update::compareVersion(verdict.record->pVersion, kCurrent));
      break;
    case update::kNoNewVersion:
      FUZZ_REQUIRE(verdict.message == "No new version");
      FUZZ_REQUIRE(verdict.record);
      FUZZ_REQUIRE(!update::compareVersion(verdict.record->pVersion, kCurrent));
      break;
    default:
      FUZZ_REQUIRE(!"an outcome the judge never gives");
  }
  return 0;
}
