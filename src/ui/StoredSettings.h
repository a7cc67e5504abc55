// Loading the stored settings into the main window and saving its fields.
#pragma once

namespace Module1 {

// Loads the settings file into the record globals and the stored link
// address, then gives each contact field of the main window its text
// (creating the main window when it does not exist yet).
void readPrefs();

// Copies the contact fields' texts into the record globals (when a main
// window is open; it never creates one) and saves all twelve settings. A
// failed save keeps the old file and is said once in the info line until a
// save succeeds again.
void writePrefs();

}  // namespace Module1
