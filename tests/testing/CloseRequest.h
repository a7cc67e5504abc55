// Closing a window of another program as a window manager's close button
// does (apart, since Xlib's macros clash with other headers).
#pragma once

namespace testing_env {

// Sends WM_DELETE_WINDOW to the X window with this id on the test display.
void askWindowToClose(unsigned long windowId);

}  // namespace testing_env
