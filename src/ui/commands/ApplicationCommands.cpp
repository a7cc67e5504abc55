#include "ui/commands/ApplicationCommands.h"

#include "i18n/Language.h"
#include "platform/AddressOpener.h"
#include "support/Mails.h"
#include "support/ShareLinks.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/windows/WindowSettings.h"
#include "ui/windows/wAbout.h"

namespace AppCommands {
namespace {

bool open(const std::string& address) {
  platform::openAddress(address);
  return true;
}

}  // namespace

bool MnuAbout() {
  wAbout::instance();
  return true;
}

bool MnuSettings() {
  WindowSettings::instance();
  return true;
}

bool MnuOpenHomepage() { return open(Language::langOrvikURL()); }
bool MnuPrivacyPolicy() { return open(Language::langPrivacyPolicyURL()); }
bool MnuProductPage() { return open(Language::langProductPage()); }
bool MnuRateOnAppStore() { return open(Language::langAppStoreURL()); }
bool MnuMoreApps() { return open(Language::langMoreApps()); }

bool MnuShareTwitter() {
  Module1::ShareOnTwitter();
  return true;
}

bool MnuShareFacebook() {
  Module1::ShareOnFacebook();
  return true;
}

bool MnuFollowOnTwitter() {
  Module1::FollowOnTwitter();
  return true;
}

bool MnuLikeOnFacebook() {
  Module1::LikeOnFacebook();
  return true;
}

bool MnuRequestFeature() {
  ModuleError::SendFeatureRequest();
  return true;
}

bool MnuReportProblem() {
  ModuleError::SendSupportRequest();
  return true;
}

bool FileQuit() {
  ui::quitProgram();
  return true;
}

void bindApplicationCommands(menus::MenuHandlers& handlers) {
  const std::pair<const char*, bool (*)()> commands[] = {
      {"MnuAbout", MnuAbout},
      {"MnuSettings", MnuSettings},
      {"MnuOpenHomepage", MnuOpenHomepage},
      {"MnuPrivacyPolicy", MnuPrivacyPolicy},
      {"MnuProductPage", MnuProductPage},
      {"MnuRateOnAppStore", MnuRateOnAppStore},
      {"MnuMoreApps", MnuMoreApps},
      {"MnuShareTwitter", MnuShareTwitter},
      {"MnuShareFacebook", MnuShareFacebook},
      {"MnuFollowOnTwitter", MnuFollowOnTwitter},
      {"MnuLikeOnFacebook", MnuLikeOnFacebook},
      {"MnuRequestFeature", MnuRequestFeature},
      {"MnuReportProblem", MnuReportProblem},
      {"FileQuit", FileQuit},
  };
  for (const auto& [name, command] : commands) handlers.bind(name, command);
}

}  // namespace AppCommands
