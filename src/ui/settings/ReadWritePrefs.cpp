#include "ui/settings/ReadWritePrefs.h"

#include "i18n/Language.h"
#include "i18n/UpdateLanguage.h"
#include "imprint/Module1.h"
#include "prefs/EasyPrefs.h"
#include "prefs/StoredSettings.h"
#include "ui/settings/SettingsForm.h"

namespace ui {
namespace {

bool failureShown = false;
SettingsForm* openForm = nullptr;

prefs::Settings currentGlobals() {
  prefs::Settings settings;
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i)
    settings.contact[i] = *Module1::recordGlobal(i);
  settings.disclaimerLink = Module1::DisclaimerLink;
  settings.company = Module1::companyDetails;
  return settings;
}

std::string saveFailedMessage() {
  return UpdateLanguage::germanInForce()
             ? "Die Einstellungen konnten nicht gespeichert werden; Ihre Eingaben bleiben erhalten."
             : "The settings could not be saved; your entries are kept.";
}

// A file too large to read is the likelier story behind a failed save.
std::string unsavedMessage() {
  return EasyPrefs::lastLoadOutcome() == EasyPrefs::LoadOutcome::TooLarge
             ? Language::langSettingsTooLarge()
             : saveFailedMessage();
}

bool formAsInGlobals(const SettingsForm& form) {
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i)
    if (form.recordText(i) != *Module1::recordGlobal(i)) return false;
  return form.companyDetailTexts() == Module1::companyDetails;
}

}  // namespace

void readPrefs() {
  const prefs::Settings stored = prefs::readSettings(currentGlobals());
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i)
    *Module1::recordGlobal(i) = stored.contact[i];
  Module1::DisclaimerLink = stored.disclaimerLink;
  Module1::companyDetails = stored.company;
  // An open form shows them at once; a main window opened later fills its
  // fields from the globals as it opens. No window is made here.
  if (!openForm) return;
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i)
    openForm->showRecordText(i, *Module1::recordGlobal(i));
  openForm->showCompanyDetailTexts(Module1::companyDetails);
}

void writePrefs() {
  // Without a main window (closed while the preferences stay open) the
  // globals hold the stored values: they are written as they are, and no
  // hidden window is made to read them from.
  if (openForm) {
    for (std::size_t i = 0; i < imprint::kFieldCount; ++i)
      *Module1::recordGlobal(i) = openForm->recordText(i);
    Module1::companyDetails = openForm->companyDetailTexts();
  }
  if (prefs::writeSettings(currentGlobals())) {
    failureShown = false;
    return;
  }
  if (!failureShown && openForm) openForm->tellUser(unsavedMessage());
  failureShown = true;
}

bool lastSaveFailed() { return failureShown; }

void openSettingsForm(SettingsForm& form) {
  openForm = &form;
  // The fields start empty over a file that was never read: the user hears why.
  if (EasyPrefs::lastLoadOutcome() == EasyPrefs::LoadOutcome::TooLarge)
    form.tellUser(Language::langSettingsTooLarge());
}

void closeSettingsForm(SettingsForm& form) {
  if (openForm == &form) openForm = nullptr;
}

void saveChangedFields() {
  // Without a main window (a field's leave reported as the window goes) the
  // globals hold what was last read or saved.
  const bool changed = openForm && !formAsInGlobals(*openForm);
  if (changed || failureShown) writePrefs();
}

}  // namespace ui
