// Putting a display that served other tests back as a server just started.
#pragma once

namespace testing_env {

// The pointer goes back to the middle of the screen and the keyboard focus
// to where the pointer is. Does nothing when DISPLAY cannot be opened.
void resetDisplay();

}  // namespace testing_env
