// A filled-in contact record for the rendering tests.
#pragma once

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

}  // namespace testing_imprint
