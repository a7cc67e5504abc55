/*
 * Defines the program-wide imprint record strings, the company details and the disclaimer link,
 * and maps a record index to the string it stands for.
 */
#include "imprint/Module1.h"

#include <array>

#include "BuildConfig.h"

namespace Module1 {

std::string impCompany, impFirstName, impLastName, impStreet, impZIP, impCity, impCountry, impPhone,
    impEmail, impConsulting, impHosting;
imprint::CompanyDetailTexts companyDetails;
std::string DisclaimerLink = defaultDisclaimerLink();

std::string defaultDisclaimerLink() {
  return std::string(build::disclaimerServiceBase) +
         "/disclaimer.htm?farbe=FFFFFF/000000/000080/008040";
}

std::string* recordGlobal(std::size_t field) {
  static const std::array<std::string*, 11> globals{
      &impCompany, &impFirstName, &impLastName, &impStreet,     &impZIP,    &impCity,
      &impCountry, &impPhone,     &impEmail,    &impConsulting, &impHosting};
  // An index from eleven up gives null rather than reading past the table.
  return field < globals.size() ? globals[field] : nullptr;
}

}  // namespace Module1
