// The details the law asks of a company, kept beside the imprint record:
// optional single-line texts that the imprint shows, each non-empty one on a
// line of its own after the hosting line, except the privacy notice's
// address, which the privacy paragraph names.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace imprint {

enum CompanyDetail : std::size_t {
  Representatives,       // the persons authorised to represent the company
  RegisterCourt,         // the court keeping the commercial register
  RegisterNumber,        // the number in that register
  VatId,                 // the VAT identification number
  SupervisoryAuthority,  // where the business needs a licence
  Responsible,           // responsible for editorial content: name and address in one line
  PrivacyUrl,            // where the full privacy notice is
};
inline constexpr std::size_t kCompanyDetailCount = 7;

// The record names in the settings file, in the order of saving (after the
// twelve older records).
inline constexpr std::array<std::string_view, kCompanyDetailCount> kCompanyDetailPrefKeys{
    "impRepresentatives", "impRegisterCourt",        "impRegisterNumber",
    "impVatId",           "impSupervisoryAuthority", "impResponsible",
    "impPrivacyUrl",
};

using CompanyDetailTexts = std::array<std::string, kCompanyDetailCount>;

}  // namespace imprint
