// A filled-in contact record, one holding what users type that HTML would
// read otherwise, and contact fields or company details made by name, for
// the rendering tests.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "imprint/CompanyDetails.h"
#include "imprint/ImprintRecord.h"

namespace testing_imprint {

inline imprint::FieldTexts typicalRecord() {
  imprint::FieldTexts fields;
  fields[imprint::Company] = "Muster GmbH";
  fields[imprint::FirstName] = "Erika";
  fields[imprint::LastName] = "Mustermann";
  fields[imprint::Street] = "Musterstraße 12";
  fields[imprint::ZIP] = "12345";
  fields[imprint::City] = "Musterstadt";
  fields[imprint::Country] = "Deutschland";
  fields[imprint::Phone] = "+49 30 1";
  fields[imprint::Email] = "ab";
  fields[imprint::Consulting] = "Webberatung KG";
  fields[imprint::Hosting] = "Hosting AG";
  return fields;
}

// Each text of a user that a browser or WordPress would take for markup,
// an unsafe one, a control character, and inline formatting, spread over
// the contact fields and the company details.
struct TypedRecord {
  imprint::FieldTexts fields;
  imprint::CompanyDetailTexts details;
};

inline TypedRecord typedTextsRecord() {
  TypedRecord record;
  auto& fields = record.fields;
  fields[imprint::Company] = "<b>Müller</b> & Söhne";
  fields[imprint::FirstName] = "Erika &amp; Max";
  fields[imprint::LastName] = "Mustermann <script>alert(1)</script>";
  fields[imprint::Street] = "Musterstraße 12 <img src=x onerror=alert(1)>";
  fields[imprint::ZIP] = "12345";
  fields[imprint::City] = "Musterstadt <svg onload=alert(1)>";
  fields[imprint::Country] = "a < b";
  fields[imprint::Phone] = "+49 30 1\r\n+49 30 2\x01";
  fields[imprint::Email] = "info@acme.example";
  fields[imprint::Consulting] = "Beratung <beratung@acme.example>";
  fields[imprint::Hosting] = "Host AG & Co <!--";
  auto& details = record.details;
  details[imprint::Representatives] = "<i>Erika</i> &";
  details[imprint::Disputes] = "board";
  details[imprint::DisputeBoard] = "Schlichtungsstelle, <https://schlichtung.example/>";
  details[imprint::Responsible] = "<a href=\"javascript:alert(1)\">Max</a>";
  details[imprint::PrivacyUrl] = "Datenschutz <https://acme.example/datenschutz>";
  return record;
}

inline imprint::FieldTexts with(
    std::initializer_list<std::pair<imprint::Field, std::string>> values) {
  imprint::FieldTexts fields;
  for (const auto& [field, text] : values) fields[field] = text;
  return fields;
}

inline imprint::CompanyDetailTexts with(
    std::initializer_list<std::pair<imprint::CompanyDetail, std::string>> values) {
  imprint::CompanyDetailTexts details;
  for (const auto& [detail, text] : values) details[detail] = text;
  return details;
}

// A natural person's name with the address and e-mail every provider gives.
inline imprint::FieldTexts person() {
  return with({{imprint::FirstName, "Erika"},
               {imprint::LastName, "Mustermann"},
               {imprint::Street, "Musterweg 1"},
               {imprint::ZIP, "12345"},
               {imprint::City, "Musterstadt"},
               {imprint::Email, "erika@example.com"}});
}

// A company by its name, with the address and e-mail every provider gives.
inline imprint::FieldTexts company(const char* name) {
  return with({{imprint::Company, name},
               {imprint::Street, "Musterweg 1"},
               {imprint::ZIP, "12345"},
               {imprint::City, "Musterstadt"},
               {imprint::Email, "info@example.com"}});
}

}  // namespace testing_imprint
