// The lines the company details add to the imprint, in the imprint's language.
#pragma once

#include <string>
#include <string_view>

#include "imprint/CompanyDetails.h"
#include "imprint/ImprintRecord.h"
#include "imprint/Templates.h"

namespace imprint {

// One line for each non-empty detail, each preceded by a line feed, in this
// order: representatives; the register line (the register named with court
// and number, or court and number alone); VAT ID; supervisory authority; the
// person responsible for the content; share capital and the contributions
// not yet paid in, where they apply to the form; business ID; the
// professional title with the conferring state; chamber; professional rules
// and where to read them; insurer; its territorial scope; the consumer
// disputes statement. Empty when all are empty. Worded in the language given.
std::string companyDetailLines(const CompanyDetailTexts& details, ImprintLanguage language);

// The company line: the company's name, then its legal form (unless the
// name already ends in it, compared without letter case, spaces and dots, or
// the form is a person's, such as "Privatperson") and, while it is wound up,
// "in Liquidation" ("in Abwicklung" for an AG). An empty name stays empty.
std::string companyWithLegalForm(const std::string& company, const CompanyDetailTexts& details,
                                 ImprintLanguage language);

// For a registered merchant, "Inhaber/in: " ("Owner: ") before the owner's
// name on the name line: before the first name, or the last name when there
// is no first name. The names of any other provider are left as they are.
void nameTheOwner(FieldTexts& names, const CompanyDetailTexts& details, ImprintLanguage language);

}  // namespace imprint
