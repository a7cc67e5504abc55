// Loading the stored settings into the main window and saving its fields.
#pragma once

namespace Module1 {

// Loads the settings file into the record globals, the stored link address
// and the company details, then gives each contact and company-detail field
// of the main window its text (creating the main window when it does not
// exist yet).
void readPrefs();

// Copies the contact and company-detail fields' texts into their globals
// (when a main window is open; it never creates one) and saves all settings.
// A failed save keeps the old file and is said once in the info line until a
// save succeeds again.
void writePrefs();

}  // namespace Module1
