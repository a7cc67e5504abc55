// The settings the program remembers between runs: the eleven contact texts of the imprint
// record, the stored disclaimer link address and the company details, kept in the
// settings file in this order (the order of reading, of saving and of the records in a new
// file). The company details came later: a file written before them reads them as empty.
#pragma once

#include <string>

#include "imprint/CompanyDetails.h"
#include "imprint/ImprintRecord.h"

namespace prefs {

inline constexpr const char* kDisclaimerLinkName = "DisclaimerLink";

struct Settings {
  imprint::FieldTexts contact;  // in imprint::kFields order, named by their prefKey
  std::string disclaimerLink;
  imprint::CompanyDetailTexts company;  // named by imprint::kCompanyDetailPrefKeys
};

// Loads the settings file; each setting without a record keeps its value from defaults.
Settings readSettings(const Settings& defaults);

// Re-reads the settings file (so records written by anyone since survive), sets every
// record and saves. True when the file was replaced.
bool writeSettings(const Settings& values);

}  // namespace prefs
