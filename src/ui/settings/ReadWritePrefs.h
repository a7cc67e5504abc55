// Loading the stored settings into the form they are edited in, and saving
// what was typed there.
#pragma once

#include "ui/settings/AppState.h"

namespace ui {

// Loads the settings file into the state's record, stored link address and
// company details, then gives each contact and company-detail field of an
// open settings form (the main window) its text. It never opens the window:
// one opened later reads the state as it opens.
void readPrefs(AppState& state);

// Copies the form's contact and company-detail texts into the state (when
// the form is open) and saves all settings. A failed save keeps the old file
// and is said once in the form until a save succeeds again.
void writePrefs(AppState& state);

// True while the last save failed: what was typed since is not stored.
bool lastSaveFailed(const AppState& state);

// The same when a field of the form differs from the state or the last save
// failed: a field visited and left as it was (the company field, where the
// focus starts) leaves the file alone.
void saveChangedFields(AppState& state);

}  // namespace ui
