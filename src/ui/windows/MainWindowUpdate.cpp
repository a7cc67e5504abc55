// The main window's update check: silent at opening, shown on the menu command.
// One check per start or per command, so that a broken manifest costs the
// user one request and one message.
#include "ui/windowing/AfterFirstFrame.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/UpdateWindow.h"
#include "update/ManifestJudge.h"
#include "update/UpdateSettings.h"

void MainWindow::startSilentUpdateCheck() {
  ui::reportXmlErrorsInMessageBox();
  AppVersionsCheck.Finished = [this](VersionCheckSocket& client, int outcome) {
    AppVersionsCheck_Finished(client, outcome);
  };
  if (state_.update.windowShown) return;
  // The check runs in the background anyway; setting up its connection
  // (proxy settings, resolver) waits until the window has shown itself.
  ui::runAfterFirstFrame(*this, [this] {
    // An update window opened by then checks by itself.
    if (!state_.update.windowShown)
      AppVersionsCheck.CheckVersion(state_.update.manifestAddress, state_.update.runningVersion);
  });
}

void MainWindow::AppVersionsCheck_Finished(VersionCheckSocket& client, int outcome) {
  // Errors and "up to date" stay silent. A newer release opens the update
  // window with what this check found, without asking the server again.
  if (outcome == update::kNewVersion && client.UClass())
    UpdateWindow::showNewerRelease(state_.update, *client.UClass());
}

void MainWindow::MnuCheckForUpdate() {
  // The update window's check is the command's one check: a start-up check
  // still under way ends unheard.
  AppVersionsCheck.cancel();
  UpdateWindow::instance(state_.update);  // which puts the update values back as it opens
}
