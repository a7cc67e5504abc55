// Prints the HTML Kalvento copies for a provider with every detail given, in
// German and English, one imprint a line: what the WordPress test feeds to
// WordPress's own filter.
#include <iostream>

#include "imprint/Rendering.h"
#include "imprint/Templates.h"

int main() {
  imprint::FieldTexts fields;
  fields[imprint::Company] = "Muster & Partner Rechtsanwälte";
  fields[imprint::FirstName] = "Erika";
  fields[imprint::LastName] = "Mustermann";
  fields[imprint::Street] = "Musterstraße 12";
  fields[imprint::ZIP] = "12345";
  fields[imprint::City] = "Musterstadt";
  fields[imprint::Country] = "Deutschland";
  fields[imprint::Phone] = "+49 30 123456";
  fields[imprint::Email] = "kanzlei@müller-partner.de";
  fields[imprint::Consulting] = "Webberatung KG";
  fields[imprint::Hosting] = "Hosting AG";
  imprint::CompanyDetailTexts details;
  details[imprint::LegalForm] = "PartG mbB";
  details[imprint::Representatives] = "Erika Mustermann, Max Muster";
  details[imprint::RegisterType] = "Partnerschaftsregister";
  details[imprint::RegisterCourt] = "Amtsgericht Musterstadt";
  details[imprint::RegisterNumber] = "PR 123";
  details[imprint::VatId] = "DE123456789";
  details[imprint::ShareCapital] = "25.000 EUR";
  details[imprint::OutstandingContributions] = "12.500 EUR";
  details[imprint::ProfessionTitle] = "Rechtsanwältin";
  details[imprint::ProfessionState] = "Deutschland";
  details[imprint::Chamber] = "Rechtsanwaltskammer Musterstadt";
  details[imprint::ProfessionRules] = "BRAO, BORA";
  details[imprint::ProfessionRulesUrl] = "https://www.brak.de";
  details[imprint::Insurer] = "Muster Versicherung AG, Weg 1, 12345 Musterstadt";
  details[imprint::InsuranceScope] = "Europäische Union";
  details[imprint::Disputes] = "none";
  details[imprint::PrivacyUrl] = "https://example.com/datenschutz?lang=de&v=2";
  for (const std::string& templ : {imprint::germanTemplate(), imprint::englishTemplate()})
    std::cout << imprint::renderImprint(templ, fields, details, imprint::RenderMode::Copy) << '\n';
}
