// The labels of the contact fields and company details, in the program's
// language: what the windows show beside them and what messages name them by;
// and the company details' help lines.
#pragma once

#include <string>
#include <string_view>

#include "imprint/CompanyDetails.h"
#include "imprint/ImprintRecord.h"

namespace imprint {

// "Phone", "Telefon" for the code "de"; empty means the desktop language.
std::string fieldLabel(Field field, std::string_view code = {});
std::string detailLabel(CompanyDetail detail, std::string_view code = {});
// What the detail is and where to find it, in a short line: the Company
// details tab's help line under its field.
std::string detailHelp(CompanyDetail detail, std::string_view code = {});

}  // namespace imprint
