// The modal message box with one text and an OK button.
#pragma once

#include <functional>
#include <string>

namespace ui {

// Shows the text in a modal message box over the active window and returns
// when the user has closed it (or the program quits, ui/ModalDialogs).
void showMessageBox(const std::string& text);

// The same box, returning at once; the box goes when the user closes it.
// For a report nothing waits for, such as one from a network callback, whose
// caller should not run a loop of the box's.
void showMessageBoxWithoutWaiting(const std::string& text);

// Replaces the box (tests record the texts instead). An empty function
// restores it.
using MessageBoxHandler = std::function<void(const std::string& text)>;
void setMessageBoxHandler(MessageBoxHandler handler);

}  // namespace ui
