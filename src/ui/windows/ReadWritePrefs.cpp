#include "ui/windows/ReadWritePrefs.h"

#include "i18n/UpdateLanguage.h"
#include "imprint/Module1.h"
#include "prefs/StoredSettings.h"
#include "ui/windows/Window1.h"

namespace Module1 {
namespace {

bool failureShown = false;

prefs::Settings currentGlobals() {
  prefs::Settings settings;
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i) settings.contact[i] = *recordGlobal(i);
  settings.disclaimerLink = DisclaimerLink;
  settings.company = companyDetails;
  return settings;
}

std::string saveFailedMessage() {
  return UpdateLanguage::germanInForce()
             ? "Die Einstellungen konnten nicht gespeichert werden; Ihre Eingaben bleiben erhalten."
             : "The settings could not be saved; your entries are kept.";
}

bool fieldsAsInGlobals(Window1& window) {
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i)
    if (window.contactField(i).get_text() != *recordGlobal(i)) return false;
  return window.companyTab.detailTexts() == companyDetails;
}

}  // namespace

void readPrefs() {
  const prefs::Settings stored = prefs::readSettings(currentGlobals());
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i) *recordGlobal(i) = stored.contact[i];
  DisclaimerLink = stored.disclaimerLink;
  companyDetails = stored.company;
  // An open main window shows them at once; one opened later fills its
  // fields from the globals as it opens. No window is made here.
  Window1* window = Window1::existing();
  if (!window) return;
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i)
    window->contactField(i).set_text(*recordGlobal(i));
  window->companyTab.setDetailTexts(companyDetails);
}

void writePrefs() {
  // Without a main window (closed while the preferences stay open) the
  // globals hold the stored values: they are written as they are, and no
  // hidden window is made to read them from.
  if (Window1* window = Window1::existing()) {
    for (std::size_t i = 0; i < imprint::kFieldCount; ++i)
      *recordGlobal(i) = window->contactField(i).get_text();
    companyDetails = window->companyTab.detailTexts();
  }
  if (prefs::writeSettings(currentGlobals())) {
    failureShown = false;
    return;
  }
  if (!failureShown) ShowInfoLine(saveFailedMessage());
  failureShown = true;
}

bool lastSaveFailed() { return failureShown; }

void saveChangedFields() {
  // Without a main window (a field's leave reported as the window goes) the
  // globals hold what was last read or saved.
  Window1* window = Window1::existing();
  const bool changed = window && !fieldsAsInGlobals(*window);
  if (changed || failureShown) writePrefs();
}

}  // namespace Module1
