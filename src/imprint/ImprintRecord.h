// The imprint record: eleven single-line contact texts, in the record's order
// (the order of loading, rendering and saving).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace imprint {

enum Field : std::size_t {
  Company, FirstName, LastName, Street, ZIP, City, Country, Phone, Email, Consulting, Hosting
};
inline constexpr std::size_t kFieldCount = 11;

struct FieldInfo {
  std::string_view placeholder;  // as written in the templates
  std::string_view prefKey;      // the record name in the settings file
};

inline constexpr std::array<FieldInfo, kFieldCount> kFields{{
    {"#COMPANY#", "impCompany"},
    {"#FIRSTNAME#", "impFirstName"},
    {"#FULLNAME#", "impLastName"},
    {"#STREET#", "impStreet"},
    {"#ZIP#", "impZIP"},
    {"#CITY#", "impCity"},
    {"#COUNTRY#", "impCountry"},
    {"#PHONENUMBER#", "impPhone"},
    {"#CONTACT_EMAIL#", "impEmail"},
    {"#CONSULTING#", "impConsulting"},
    {"#HOSTER#", "impHosting"},
}};

using FieldTexts = std::array<std::string, kFieldCount>;

}  // namespace imprint
