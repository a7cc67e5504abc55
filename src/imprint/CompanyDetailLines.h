// The lines the company details add to the imprint, in the template's language.
#pragma once

#include <string>
#include <string_view>

#include "imprint/CompanyDetails.h"

namespace imprint {

// One line for each non-empty detail, each preceded by a line feed, in this
// order: representatives; register court and number (one line, either alone
// when only one is given); VAT ID; supervisory authority; the person
// responsible for the content. Empty when all six are empty. German wording
// for the German template, English for every other template.
std::string companyDetailLines(const CompanyDetailTexts& details, std::string_view templ);

}  // namespace imprint
