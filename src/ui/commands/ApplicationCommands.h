// The menu commands that act on no window: owned by the application as its
// "app." actions, so they work the same from every window of the program.
// The main window adds only what acts on it (win.copy-html,
// win.check-for-update); the menu bar adds the Edit commands.
#pragma once

#include <gtkmm.h>

#include "ui/settings/AppState.h"

namespace AppCommands {

void MnuAbout(ui::AppState& state);
void MnuSettings(ui::AppState& state);
void MnuOpenHomepage();
void MnuPrivacyPolicy();
void MnuProductPage();
void MnuShareTwitter();
void MnuShareFacebook();
void MnuFollowOnTwitter();
void MnuLikeOnFacebook();
void MnuRequestFeature(ui::AppState& state);
void MnuReportProblem(ui::AppState& state);
void FileQuit();

// Adds them to the application as its actions, gives every menu command its
// shortcut, and gives each window that joins the application its close
// action (Ctrl+W).
void installCommands(Gtk::Application& application, ui::AppState& state);

}  // namespace AppCommands
