// The form the stored settings are edited in: the main window's contact and
// company-detail fields. Saving reads their texts from it and loading shows
// the stored ones in it, without knowing the window behind it.
#pragma once

#include <cstddef>
#include <string>

#include "imprint/CompanyDetails.h"
#include "ui/settings/AppState.h"

namespace ui {

class SettingsForm {
 public:
  // A contact field's text, in the record's order.
  virtual std::string recordText(std::size_t field) const = 0;
  virtual void showRecordText(std::size_t field, const std::string& text) = 0;
  virtual imprint::CompanyDetailTexts companyDetailTexts() const = 0;
  virtual void showCompanyDetailTexts(const imprint::CompanyDetailTexts& texts) = 0;
  // Tells the user something about the settings (a save that failed, a file
  // too large to read).
  virtual void tellUser(const std::string& message) = 0;

 protected:
  ~SettingsForm() = default;
};

// The form while it is open: the main window opens it as it is built and
// closes it as it hides. Saving without one writes the state as it is.
// Opening it tells the user when the settings file was too large to read.
void openSettingsForm(AppState& state, SettingsForm& form);
void closeSettingsForm(AppState& state, SettingsForm& form);

}  // namespace ui
