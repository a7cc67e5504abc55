// The shell's start-up wiring: the application's menu commands and
// shortcuts, the screens for the support mails, the appearance watch.
#include "app/App.h"
#include "app/DesktopScreens.h"
#include "ui/commands/ApplicationCommands.h"
#include "ui/look/Appearance.h"

void App::setUpShell() {
  support::setScreenSource(&app::desktopScreens);
  AppCommands::installCommands(*this, state_);
  ui::Appearance::instance().signal_changed().connect(
      sigc::mem_fun(*this, &App::Event_AppearanceChanged));
}
