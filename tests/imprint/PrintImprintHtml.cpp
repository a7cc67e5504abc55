// Prints the HTML Kalvento copies for a provider with every detail given, in
// German and English, one imprint a line: what the WordPress test feeds to
// WordPress's own filter.
#include <iostream>

#include "imprint/Rendering.h"
#include "imprint/Templates.h"
#include "imprint/TypicalRecord.h"

using testing_imprint::with;

int main() {
  imprint::FieldTexts fields = testing_imprint::typicalRecord();
  fields[imprint::Company] = "Muster & Partner Rechtsanwälte";
  fields[imprint::Email] = "kanzlei@müller-partner.de";
  const imprint::CompanyDetailTexts details =
      with({{imprint::LegalForm, "PartG mbB"},
            {imprint::Representatives, "Erika Mustermann, Max Muster"},
            {imprint::RegisterType, "Partnerschaftsregister"},
            {imprint::RegisterCourt, "Amtsgericht Musterstadt"},
            {imprint::RegisterNumber, "PR 123"},
            {imprint::VatId, "DE123456789"},
            {imprint::ShareCapital, "25.000 EUR"},
            {imprint::OutstandingContributions, "12.500 EUR"},
            {imprint::ProfessionTitle, "Rechtsanwältin"},
            {imprint::ProfessionState, "Deutschland"},
            {imprint::Chamber, "Rechtsanwaltskammer Musterstadt"},
            {imprint::ProfessionRules, "BRAO, BORA"},
            {imprint::ProfessionRulesUrl, "https://www.brak.de"},
            {imprint::Insurer, "Muster Versicherung AG, Weg 1, 12345 Musterstadt"},
            {imprint::InsuranceScope, "Europäische Union"},
            {imprint::Disputes, "none"},
            {imprint::PrivacyUrl, "https://example.com/datenschutz?lang=de&v=2"}});
  for (const auto language : {imprint::ImprintLanguage::German, imprint::ImprintLanguage::English})
    std::cout << imprint::renderImprint(language, fields, details, imprint::RenderMode::Copy)
              << '\n';
}
