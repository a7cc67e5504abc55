// Turning the server's answer to a manifest request into the check's outcome.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "update/UpdateClass.h"

namespace update {

// Outcome codes of an update check, as reported through Finished.
enum Outcome : int {
  kNoNewVersion = 0,
  kNotGiven = 1,
  kSocketError = 2,
  kNotFoundOrNotXml = 3,
  kNoProductData = 4,
  kNewVersion = 5,
};

struct ManifestVerdict {
  int outcome = kNoNewVersion;
  std::string message;
  std::optional<UpdateClass> record;  // set whenever the text was parsed
  // The parser's first complaint, when it had one, shortened to a few hundred characters.
  std::optional<std::string> xmlError;
};

// Judges a page received for a manifest request. currentVersion is the
// running version, already lower-cased. The XML is read as UTF-8 (converted
// from the encoding it names), without network access, outside DTDs or
// entity substitution. A DOCTYPE that only names an outside DTD is read
// past; one with an internal subset, or a start tag of more than
// kMostAttributesInATag attributes, is refused before the parser reads it
// (judged as a malformed document of which nothing was kept). A malformed
// document is judged by what the parser could keep. Safe to call from any
// thread.
ManifestVerdict judgeManifest(int httpStatus, std::string_view body,
                              std::string_view currentVersion);

}  // namespace update
