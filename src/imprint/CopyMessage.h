// What the info line says after the imprint was copied.
#pragma once

#include <string>
#include <string_view>

#include "imprint/CompanyDetails.h"
#include "imprint/ImprintRecord.h"

namespace imprint {

// The plain confirmation when nothing is left to do; otherwise "HTML
// copied", the empty contact fields ("not filled in: Phone, Hosting") and
// what the provider's kind still lacks ("still missing for a GmbH:
// Register number"), joined by "; ". In the program's language (`code`).
std::string copiedMessage(const FieldTexts& fields, const CompanyDetailTexts& details,
                          std::string_view code = {});

}  // namespace imprint
