// Quitting after a failed save: what could not be saved would be lost
// without a word, so Quit and closing the main window ask first.
#pragma once

#include "ui/settings/AppState.h"

namespace ui {

// True when the program may end: the last save succeeded, or the user chose
// to quit without saving, or saving again has now succeeded. False when the
// user cancelled. Asks in a modal box while the last save has failed.
bool mayQuitAfterFailedSave(AppState& state);

// Makes ui::quitProgram ask mayQuitAfterFailedSave first.
void askBeforeQuittingAfterFailedSave(AppState& state);

}  // namespace ui
