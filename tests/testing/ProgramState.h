// What one window test may leave behind for the next in the same process:
// open windows, replaced seams and the values the program keeps for the
// whole run. Window fixtures put it back here, in one place.
#pragma once

#include "ui/settings/AppState.h"

namespace testing_env {

// The application's state for the windows a test opens (the program's App
// owns its own): one for the process, put back by resetProgramState.
ui::AppState& programState();

// Closes each of the program's windows that is open (the main window last)
// and lets GTK finish; gives the message box, the colour chooser and the
// e-mail verifier back to the program; removes the settings file and empties
// the stored record and details; puts the stored link, the link colours, the
// "update window shown" flag and the page preview's warm-up back to their start.
void resetProgramState();

}  // namespace testing_env
