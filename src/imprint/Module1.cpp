#include "imprint/Module1.h"

#include <array>

#include "BuildConfig.h"

namespace Module1 {

std::string impCompany, impFirstName, impLastName, impStreet, impZIP, impCity, impCountry, impPhone,
    impEmail, impConsulting, impHosting;
std::string impRepresentatives, impRegisterCourt, impRegisterNumber, impVatId,
    impSupervisoryAuthority, impResponsible;
std::string DisclaimerLink = defaultDisclaimerLink();

std::string defaultDisclaimerLink() {
  return std::string(build::disclaimerServiceBase) +
         "/disclaimer.htm?farbe=FFFFFF/000000/000080/008040";
}

std::string* recordGlobal(std::size_t field) {
  static const std::array<std::string*, 11> globals{
      &impCompany, &impFirstName, &impLastName, &impStreet,     &impZIP,    &impCity,
      &impCountry, &impPhone,     &impEmail,    &impConsulting, &impHosting};
  return field < globals.size() ? globals[field] : nullptr;
}

std::string* companyDetailGlobal(std::size_t detail) {
  static const std::array<std::string*, 6> globals{&impRepresentatives,      &impRegisterCourt,
                                                   &impRegisterNumber,       &impVatId,
                                                   &impSupervisoryAuthority, &impResponsible};
  return detail < globals.size() ? globals[detail] : nullptr;
}

}  // namespace Module1
