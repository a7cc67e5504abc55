// The modal message box with one text and an OK button.
#pragma once

#include <functional>
#include <string>

namespace ui {

// Shows the text in a modal message box over the active window and returns
// when the user has closed it.
void showMessageBox(const std::string& text);

// Replaces the box (tests record the texts instead). An empty function
// restores it.
using MessageBoxHandler = std::function<void(const std::string& text)>;
void setMessageBoxHandler(MessageBoxHandler handler);

}  // namespace ui
