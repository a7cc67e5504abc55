// A filled-in contact record, and contact fields or company details made by
// name, for the rendering tests.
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

}  // namespace testing_imprint
