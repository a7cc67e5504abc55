/*
 * Reports a release outcome only when the last record names a version; otherwise it shows
 * kNoProductData, and every other outcome passes through unchanged.
 */
#include "update/ShownOutcome.h"

#include <algorithm>
#include <cctype>

#include "update/ManifestJudge.h"

namespace update {

namespace {

bool namesAVersion(const std::optional<UpdateClass>& record) {
  // Any non-whitespace character counts, so "  " fails and " 1.0" passes; a missing record fails
  // before the scan.
  return record && std::any_of(record->pVersion.begin(), record->pVersion.end(), [](char c) {
           return !std::isspace(static_cast<unsigned char>(c));
         });
}

}  // namespace

int shownOutcome(int outcome, const std::optional<UpdateClass>& record) {
  const bool release = outcome == kNoNewVersion || outcome == kNewVersion;
  if (release && !namesAVersion(record)) return kNoProductData;
  return outcome;
}

}  // namespace update
