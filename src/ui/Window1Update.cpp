// The main window's update check: silent at opening, shown on the menu command.
#include "ui/AfterFirstFrame.h"
#include "ui/VersionsCheckWindow.h"
#include "ui/Window1.h"
#include "update/ManifestJudge.h"
#include "update/ModuleUpdater.h"

void Window1::startSilentUpdateCheck() {
  ui::reportXmlErrorsInMessageBox();
  // The opening runs this once per window; the handler serves the menu
  // command's checks as well.
  AppVersionsCheck.Finished = [this](VersionCheckSocket& client, int outcome) {
    AppVersionsCheck_Finished(client, outcome);
  };
  if (ModuleUpdater::UpdateWindowShown) return;
  ModuleUpdater::InitUpdateValues();
  // The check runs in the background anyway; setting up its connection
  // (proxy settings, resolver) waits until the window has shown itself.
  ui::runAfterFirstFrame(*this, [this] {
    AppVersionsCheck.CheckVersion(ModuleUpdater::AppUpdateURL, ModuleUpdater::CurAppVersion);
  });
}

void Window1::AppVersionsCheck_Finished(VersionCheckSocket&, int outcome) {
  // Errors and "up to date" stay silent; the update window runs its own check.
  if (outcome == update::kNewVersion) VersionsCheckWindow::instance();
}

bool Window1::MnuCheckForUpdate() {
  ModuleUpdater::InitUpdateValues();
  AppVersionsCheck.CheckVersion(ModuleUpdater::AppUpdateURL, ModuleUpdater::CurAppVersion);
  VersionsCheckWindow::instance();
  return true;
}
