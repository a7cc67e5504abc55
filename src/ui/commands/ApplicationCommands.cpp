/*
 * Defines the menu commands that need no window as free functions and registers them on the
 * Gtk::Application under short action names. Commands that open windows or send requests take the
 * shared AppState by reference; the rest take nothing. installCommands adds each action, sets the
 * shortcuts, then hooks the application's window-added signal, so only windows added after it runs
 * get a close action from here.
 */
#include "ui/commands/ApplicationCommands.h"

#include <functional>

#include "i18n/Language.h"
#include "platform/AddressOpener.h"
#include "support/Mails.h"
#include "support/ShareLinks.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/menus/MenuActions.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/PreferencesWindow.h"

namespace AppCommands {

// Both window commands pass the state on to the window's instance function and drop its result.
void MnuAbout(ui::AppState& state) { AboutWindow::instance(state); }
void MnuSettings(ui::AppState& state) { PreferencesWindow::instance(state); }

void MnuOpenHomepage() { platform::openAddress(Language::langOrvikURL()); }
void MnuPrivacyPolicy() { platform::openAddress(Language::langPrivacyPolicyURL()); }
void MnuProductPage() { platform::openAddress(Language::langProductPage()); }

void MnuShareTwitter() { support::ShareOnTwitter(); }
void MnuShareFacebook() { support::ShareOnFacebook(); }
void MnuFollowOnTwitter() { support::FollowOnTwitter(); }
void MnuLikeOnFacebook() { support::LikeOnFacebook(); }

// The request commands hand over only the state's programStrings, not the whole state.
void MnuRequestFeature(ui::AppState& state) {
  ModuleError::SendFeatureRequest(state.programStrings);
}
void MnuReportProblem(ui::AppState& state) {
  ModuleError::SendSupportRequest(state.programStrings);
}

void FileQuit() { ui::quitProgram(); }

// The lambdas in the table capture state by reference, so state has to outlive the application's
// actions.
void installCommands(Gtk::Application& application, ui::AppState& state) {
  // The names after "app." in the menu table (ui/menus/MenuTable).
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"about", [&state] { MnuAbout(state); }},
      {"preferences", [&state] { MnuSettings(state); }},
      {"homepage", MnuOpenHomepage},
      {"privacy-policy", MnuPrivacyPolicy},
      {"product-page", MnuProductPage},
      {"share-on-twitter", MnuShareTwitter},
      {"share-on-facebook", MnuShareFacebook},
      {"follow-on-twitter", MnuFollowOnTwitter},
      {"like-on-facebook", MnuLikeOnFacebook},
      {"request-feature", [&state] { MnuRequestFeature(state); }},
      {"report-problem", [&state] { MnuReportProblem(state); }},
      {"quit", FileQuit},
  };
  // Plain functions convert to std::function directly; only the commands that need state are
  // wrapped in lambdas.
  for (const auto& [name, command] : commands) application.add_action(name, command);
  menus::setShortcuts(application);
  // The windows and dialogs of the program, each closed by Ctrl+W.
  application.signal_window_added().connect(
      [](Gtk::Window* window) { menus::addCloseAction(*window); });
}

}  // namespace AppCommands
