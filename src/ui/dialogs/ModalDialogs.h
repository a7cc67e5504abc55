// The program's modal dialogs (the message boxes, the colour picker) never
// hold it up: the menu's shortcuts work in them, quitting closes them, and a
// window closed while one is up closes all the same.
#pragma once

#include <gtkmm.h>

#include <functional>

namespace ui {

// Gives the dialog the menu's shortcuts (Ctrl+Q among them) by making it a
// window of the application. Called before the dialog is shown.
void prepareModalDialog(Gtk::Dialog& dialog);

// Answers every modal dialog on screen as if its window had been closed: a
// dialog run in a loop of its own (Gtk::Dialog::run) returns, one shown
// without waiting goes.
void closeModalDialogs();

// Ends the application's run from any state: the modal dialogs are closed
// first, since a loop of theirs would keep the application's loop from
// seeing the request. False when the quit check kept the program running.
bool quitProgram();

// Asked by quitProgram before anything is closed; false keeps the program
// running. Asked once at a time: a quit asked for while it asks is ignored.
void setQuitCheck(std::function<bool()> mayQuit);

}  // namespace ui
