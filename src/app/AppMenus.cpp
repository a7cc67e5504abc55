// The application's menu handlers and the shell's start-up wiring.
#include "app/App.h"
#include "app/DesktopScreens.h"
#include "i18n/Language.h"
#include "platform/AddressOpener.h"
#include "support/Mails.h"
#include "ui/Appearance.h"
#include "ui/MainMenuBar.h"
#include "ui/ModalDialogs.h"
#include "ui/WindowSettings.h"
#include "ui/wAbout.h"

void App::setUpShell() {
  support::setScreenSource(&app::desktopScreens);
  menus::MenuHandlers& handlers = MainMenuBar::instance().applicationHandlers();
  handlers.bind("MnuAbout", [this] { return MnuAbout(); });
  handlers.bind("MnuOpenHomepage", [this] { return MnuOpenHomepage(); });
  handlers.bind("MnuProductPage", [this] { return MnuProductPage(); });
  handlers.bind("MnuRateOnAppStore", [this] { return MnuRateOnAppStore(); });
  handlers.bind("MnuReportProblem", [this] { return MnuReportProblem(); });
  handlers.bind("MnuRequestFeature", [this] { return MnuRequestFeature(); });
  handlers.bind("MnuSettings", [this] { return MnuSettings(); });
  handlers.bind("FileQuit", [this] { return FileQuit(); });
  // The menu's shortcuts work in every window of the program.
  signal_window_added().connect(
      [](Gtk::Window* window) { MainMenuBar::instance().shareShortcutsWith(*window); });
  ui::Appearance::instance().signal_changed().connect(
      sigc::mem_fun(*this, &App::Event_AppearanceChanged));
}

bool App::MnuAbout() {
  wAbout::instance();
  return true;
}

bool App::MnuOpenHomepage() {
  platform::openAddress(Language::AppURL());
  return true;
}

bool App::MnuProductPage() {
  platform::openAddress(Language::langProductPage());
  return true;
}

bool App::MnuRateOnAppStore() {
  platform::openAddress(Language::langAppURL());
  return true;
}

bool App::MnuReportProblem() {
  ModuleError::SendSupportRequest();
  return true;
}

bool App::MnuRequestFeature() {
  ModuleError::SendFeatureRequest();
  return true;
}

bool App::MnuSettings() {
  WindowSettings::instance();
  return true;
}

bool App::FileQuit() {
  ui::quitProgram();
  return true;
}
