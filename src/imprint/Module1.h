// Program-wide state that outlives the main window: the stored record, the
// company details and the stored link address. The rest of Module1 lives
// with what uses it: readPrefs/writePrefs in ui/settings/ReadWritePrefs.h,
// showInfoLine in ui/windows/MainWindow.h, the share and follow links in
// support/ShareLinks.h, styleTileWord in ui/controls/StyleTile.h, the swatch
// borders in ui/look/SwatchBorders.h and aboutWindowIsOpen in ui/windows/AboutWindow.h.
#pragma once

#include <cstddef>
#include <string>

#include "imprint/CompanyDetails.h"

namespace Module1 {

// The stored imprint record, loaded at start and brought up to the fields'
// texts at every save.
extern std::string impCompany, impFirstName, impLastName, impStreet, impZIP, impCity, impCountry,
    impPhone, impEmail, impConsulting, impHosting;

// The stored company details in the order of imprint::CompanyDetail, kept
// like the record above.
extern imprint::CompanyDetailTexts companyDetails;

// The stored copy of a disclaimer link address, edited in the preferences window.
extern std::string DisclaimerLink;
// What DisclaimerLink holds until a stored one is read: the link in the initial colours.
std::string defaultDisclaimerLink();

// The eleven record globals in the record's order.
std::string* recordGlobal(std::size_t field);

}  // namespace Module1
