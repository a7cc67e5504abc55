/*
 * Moves Settings to and from named records in the settings file. Both directions reload the file
 * first, then handle the contact fields, the disclaimer link and the company details by their
 * fixed names. Writing sets every record and saves the whole file.
 */
#include "prefs/StoredSettings.h"

#include "prefs/EasyPrefs.h"

namespace prefs {

Settings readSettings(const Settings& defaults) {
  EasyPrefs::InitPrefFile(EasyPrefs::kProductName);
  Settings settings;
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i) {
    // A setting missing from the file, or present in an older file without company details, takes
    // the value from defaults.
    settings.contact[i] =
        EasyPrefs::GetPrefString(std::string(imprint::kFields[i].prefKey), defaults.contact[i]);
  }
  settings.disclaimerLink = EasyPrefs::GetPrefString(kDisclaimerLinkName, defaults.disclaimerLink);
  for (std::size_t i = 0; i < imprint::kCompanyDetailCount; ++i) {
    settings.company[i] = EasyPrefs::GetPrefString(std::string(imprint::kCompanyDetailPrefKeys[i]),
                                                   defaults.company[i]);
  }
  return settings;
}

bool writeSettings(const Settings& values) {
  EasyPrefs::InitPrefFile(EasyPrefs::kProductName);
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i) {
    EasyPrefs::SetPrefString(std::string(imprint::kFields[i].prefKey), values.contact[i]);
  }
  EasyPrefs::SetPrefString(kDisclaimerLinkName, values.disclaimerLink);
  for (std::size_t i = 0; i < imprint::kCompanyDetailCount; ++i) {
    EasyPrefs::SetPrefString(std::string(imprint::kCompanyDetailPrefKeys[i]), values.company[i]);
  }
  // On false, the records in memory hold the new values but the file on disk is left as it was.
  return EasyPrefs::WritePrefFile();
}

}  // namespace prefs
