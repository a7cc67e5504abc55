// What the info line says after the imprint was copied.
#pragma once

#include <string>
#include <string_view>

#include "imprint/CompanyDetails.h"
#include "imprint/ImprintRecord.h"

namespace imprint {

// "HTML copied", then "; " and what the law still asks for ("still missing
// for a GmbH: Street, Register number") or, when nothing is, that every
// mandatory detail is given for the provider ("for a GmbH, every mandatory
// detail is given"). Optional fields are never named. In the program's
// language (`code`).
std::string copiedMessage(const FieldTexts& fields, const CompanyDetailTexts& details,
                          std::string_view code = {});

}  // namespace imprint
