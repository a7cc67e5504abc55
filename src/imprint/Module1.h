// Program-wide state that outlives the main window.
#pragma once

#include <cstdint>
#include <string>

namespace Module1 {

// The stored imprint record, loaded at start and brought up to the fields'
// texts at every save.
extern std::string impCompany, impFirstName, impLastName, impStreet, impZIP, impCity,
    impCountry, impPhone, impEmail, impConsulting, impHosting;

// The stored company details, kept like the record above.
extern std::string impRepresentatives, impRegisterCourt, impRegisterNumber, impVatId,
    impSupervisoryAuthority, impResponsible;

// The stored copy of a disclaimer link address, edited in the preferences window.
extern std::string DisclaimerLink;

// The word the four style tiles show: "Haftungs-", or "ausschluss" under the pointer.
extern std::string ButtonText;

// Swatch borders in dark and light appearance, 0xRRGGBB.
inline constexpr std::uint32_t colorBorder_dm = 0xFFFFFF;
inline constexpr std::uint32_t colorBorder_ndm = 0x000000;

// True while the about window is open.
extern bool wAboutIsOpen;

// The eleven record globals in the record's order.
std::string* recordGlobal(std::size_t field);

// The six company-detail globals in the order of imprint::CompanyDetail.
std::string* companyDetailGlobal(std::size_t detail);

}  // namespace Module1
