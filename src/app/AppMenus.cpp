// The shell's start-up wiring: the application's menu commands, the screens
// for the support mails, the appearance watch.
#include "app/App.h"
#include "app/DesktopScreens.h"
#include "ui/commands/ApplicationCommands.h"
#include "ui/look/Appearance.h"
#include "ui/menus/MainMenuBar.h"

void App::setUpShell() {
  support::setScreenSource(&app::desktopScreens);
  AppCommands::bindApplicationCommands(MainMenuBar::instance().applicationHandlers());
  // The menu's shortcuts work in every window of the program.
  signal_window_added().connect(
      [](Gtk::Window* window) { MainMenuBar::instance().shareShortcutsWith(*window); });
  ui::Appearance::instance().signal_changed().connect(
      sigc::mem_fun(*this, &App::Event_AppearanceChanged));
}
