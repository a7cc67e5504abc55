// The menu commands that act on no window: owned by the application, so they
// work the same from every window of the program. The main window handles
// only what acts on it (Copy HTML, Check for update).
#pragma once

#include "ui/menus/MenuHandlers.h"

namespace AppCommands {

bool MnuAbout();
bool MnuSettings();
bool MnuOpenHomepage();
bool MnuPrivacyPolicy();
bool MnuProductPage();
bool MnuRateOnAppStore();
bool MnuMoreApps();
bool MnuShareTwitter();
bool MnuShareFacebook();
bool MnuFollowOnTwitter();
bool MnuLikeOnFacebook();
bool MnuRequestFeature();
bool MnuReportProblem();
bool FileQuit();

// Binds them all by their items' names.
void bindApplicationCommands(menus::MenuHandlers& handlers);

}  // namespace AppCommands
