// Loading the stored settings into the main window and saving its fields.
#pragma once

namespace Module1 {

// Loads the settings file into the record globals, the stored link address
// and the company details, then gives each contact and company-detail field
// of an open main window its text. It never creates the window: one opened
// later reads the globals as it opens.
void readPrefs();

// Copies the contact and company-detail fields' texts into their globals
// (when a main window is open; it never creates one) and saves all settings.
// A failed save keeps the old file and is said once in the info line until a
// save succeeds again.
void writePrefs();

// True while the last save failed: what was typed since is not stored.
bool lastSaveFailed();

// The same when a field of the main window differs from its global or the
// last save failed: a field visited and left as it was (the company field,
// where the focus starts) leaves the file alone.
void saveChangedFields();

}  // namespace Module1
