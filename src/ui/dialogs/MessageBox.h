// The modal message boxes with one text and an OK button.
#pragma once

#include <functional>
#include <string>

namespace ui {

// Shows the text in a modal message box over the active window and returns
// when the user has closed it (or the program quits, ui/dialogs/ModalDialogs).
void showMessageBox(const std::string& text);
// The same as an error, with a title that screen readers speak before the
// text (an error box without one is announced as "Error").
void showErrorBox(const std::string& title, const std::string& text);

// The same box, returning at once; the box goes when the user closes it.
// For a report nothing waits for, such as one from a network callback, whose
// caller should not run a loop of the box's.
void showMessageBoxWithoutWaiting(const std::string& text);

// Replaces the boxes (tests record the texts instead). An empty function
// restores them.
using MessageBoxHandler = std::function<void(const std::string& text)>;
void setMessageBoxHandler(MessageBoxHandler handler);

}  // namespace ui
