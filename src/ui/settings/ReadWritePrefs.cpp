#include "ui/settings/ReadWritePrefs.h"

#include "i18n/Language.h"
#include "i18n/UpdateLanguage.h"
#include "prefs/EasyPrefs.h"
#include "prefs/StoredSettings.h"
#include "ui/settings/SettingsForm.h"

namespace ui {
namespace {

prefs::Settings storedIn(const AppState& state) {
  prefs::Settings settings;
  settings.contact = state.record;
  settings.disclaimerLink = state.disclaimerLink;
  settings.company = state.companyDetails;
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

bool formAsInState(const SettingsForm& form, const AppState& state) {
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i)
    if (form.recordText(i) != state.record[i]) return false;
  return form.companyDetailTexts() == state.companyDetails;
}

}  // namespace

void readPrefs(AppState& state) {
  const prefs::Settings stored = prefs::readSettings(storedIn(state));
  state.record = stored.contact;
  state.disclaimerLink = stored.disclaimerLink;
  state.companyDetails = stored.company;
  // An open form shows them at once; a main window opened later fills its
  // fields from the state as it opens. No window is made here.
  if (!state.openForm) return;
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i)
    state.openForm->showRecordText(i, state.record[i]);
  state.openForm->showCompanyDetailTexts(state.companyDetails);
}

void writePrefs(AppState& state) {
  // Without a main window (closed while the preferences stay open) the
  // state holds the stored values: they are written as they are, and no
  // hidden window is made to read them from.
  if (state.openForm) {
    for (std::size_t i = 0; i < imprint::kFieldCount; ++i)
      state.record[i] = state.openForm->recordText(i);
    state.companyDetails = state.openForm->companyDetailTexts();
  }
  if (prefs::writeSettings(storedIn(state))) {
    state.saveFailed = false;
    return;
  }
  if (!state.saveFailed && state.openForm) state.openForm->tellUser(unsavedMessage());
  state.saveFailed = true;
}

bool lastSaveFailed(const AppState& state) { return state.saveFailed; }

void openSettingsForm(AppState& state, SettingsForm& form) {
  state.openForm = &form;
  // The fields start empty over a file that was never read: the user hears why.
  if (EasyPrefs::lastLoadOutcome() == EasyPrefs::LoadOutcome::TooLarge)
    form.tellUser(Language::langSettingsTooLarge());
}

void closeSettingsForm(AppState& state, SettingsForm& form) {
  if (state.openForm == &form) state.openForm = nullptr;
}

void saveChangedFields(AppState& state) {
  // Without a main window (a field's leave reported as the window goes) the
  // state holds what was last read or saved.
  const bool changed = state.openForm && !formAsInState(*state.openForm, state);
  if (changed || state.saveFailed) writePrefs(state);
}

}  // namespace ui
