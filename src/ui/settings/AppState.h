// What the program holds for its whole run: the stored settings, the link
// colours, the update check's values, the strings the support mails carry
// and how saving went. The application
// owns the one value and hands it to its windows; loading and saving it are
// ui/settings/ReadWritePrefs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "disclaimer/LinkColours.h"
#include "imprint/CompanyDetails.h"
#include "imprint/ImprintRecord.h"
#include "support/BuildStrings.h"
#include "update/UpdateSettings.h"

namespace ui {

class SettingsForm;

struct AppState {
  // The stored imprint record in the record's order, loaded at start and
  // brought up to the fields' texts at every save.
  imprint::FieldTexts record{};
  // The stored company details in the order of imprint::CompanyDetail, kept
  // like the record.
  imprint::CompanyDetailTexts companyDetails{};
  // The stored copy of a disclaimer link address, edited in the preferences window.
  std::string disclaimerLink = disclaimer::defaultDisclaimerLink();

  // The link colours (0xRRGGBB: page, text, link, visited link), kept for the
  // run, and their list as the link address carries it.
  std::array<std::uint32_t, 4> linkColours = disclaimer::kInitialColours;
  std::string colourList;

  update::UpdateState update;

  // The build, platform and hardware strings the about window shows and the
  // support mails carry (the about window switches the build string's form).
  ModuleError::ProgramStrings programStrings;

  // The form the settings are edited in while it is open (the main window),
  // and whether the last save failed (said once until a save succeeds).
  SettingsForm* openForm = nullptr;
  bool saveFailed = false;
};

}  // namespace ui
