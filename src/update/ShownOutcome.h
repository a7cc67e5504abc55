// What a check's outcome means to the user: a release is reported only when
// the manifest named a version.
#pragma once

#include <optional>

#include "update/UpdateClass.h"

namespace update {

// The outcome to show for a check that ended with `outcome` and left
// `record` as the client's last manifest. A manifest refused as malformed, or
// one the parser kept nothing of, yields a record without a version: that
// check failed for want of version information (kNoProductData), and says
// neither "up to date" nor "update".
int shownOutcome(int outcome, const std::optional<UpdateClass>& record);

}  // namespace update
