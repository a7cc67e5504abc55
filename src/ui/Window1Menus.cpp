// The main window's menu items, its menu handlers and its appearance-
// dependent items.
#include "i18n/Language.h"
#include "imprint/Module1.h"
#include "platform/AddressOpener.h"
#include "platform/OsVersion.h"
#include "support/Mails.h"
#include "support/ShareLinks.h"
#include "ui/Appearance.h"
#include "ui/MainMenuBar.h"
#include "ui/ModalDialogs.h"
#include "ui/Module1Windows.h"
#include "ui/Window1.h"
#include "ui/WindowSettings.h"
#include "ui/wAbout.h"

namespace {
// Name of the menu whose items RemoveMenuItems reads and removes by position.
constexpr const char* kHelpMenu = "Tarnel";
}

// Maps each menu item name to the member function it runs and hands the table to the shared menu
// bar; the result is whatever installIn returns. Every lambda captures this, so a handler run
// after this window is destroyed would reach a dead object.
int Window1::installMenuBar() {
  menus::MenuHandlers handlers;
  handlers.bind("MnuAbout", [this] { return MnuAbout(); });
  handlers.bind("MnuSettings", [this] { return MnuSettings(); });
  handlers.bind("MnuFollowOnTwitter", [this] { return MnuFollowOnTwitter(); });
  handlers.bind("MnuLikeOnFacebook", [this] { return MnuLikeOnFacebook(); });
  handlers.bind("MnuOpenHomepage", [this] { return MnuOpenHomepage(); });
  handlers.bind("MnuProductPage", [this] { return MnuProductPage(); });
  handlers.bind("MnuRateOnAppStore", [this] { return MnuRateOnAppStore(); });
  handlers.bind("MnuReportProblem", [this] { return MnuReportProblem(); });
  handlers.bind("MnuRequestFeature", [this] { return MnuRequestFeature(); });
  handlers.bind("MnuShareFacebook", [this] { return MnuShareFacebook(); });
  handlers.bind("MnuShareTwitter", [this] { return MnuShareTwitter(); });
  handlers.bind("MnuMoreApps", [this] { return MnuMoreApps(); });
  handlers.bind("FileQuit", [this] { return FileQuit(); });
  handlers.bind("MnuCheckForUpdate", [this] { return MnuCheckForUpdate(); });
  handlers.bind("MnuPrivacyPolicy", [this] { return MnuPrivacyPolicy(); });
  handlers.bind("MnuCopyHTML", [this] { return MnuCopyHTML(); });
  return MainMenuBar::instance().installIn(*this, content_, std::move(handlers));
}

// Icons and swatch borders are picked from the appearance at the moment of the call, so this has
// to run again whenever the appearance changes. The two share items and the two follow items get
// the same icon name per service.
void Window1::UpdateItems() {
  const bool dark = ui::isDarkAppearance();
  MainMenuBar& bar = MainMenuBar::instance();
  const std::string twitter = dark ? "Twitter_weiss16" : "Twitter_dgrau16";
  const std::string facebook = dark ? "Facebook_weiss16" : "Facebook_dgrau16";
  bar.setIcon("MnuShareTwitter", twitter);
  bar.setIcon("MnuShareFacebook", facebook);
  bar.setIcon("MnuFollowOnTwitter", twitter);
  bar.setIcon("MnuLikeOnFacebook", facebook);

  // The initial 0 is always overwritten: the platform version check chooses between ui::cgBorder()
  // and the Module1 constant for the current appearance.
  std::uint32_t border = 0;
  if (platform::isMacOSVersion(10, 14, true))
    border = ui::cgBorder();
  else
    border = ui::isDarkAppearance() ? Module1::colorBorder_dm : Module1::colorBorder_ndm;
  // The braced list holds the four swatch members' addresses, so each swatch is changed in place.
  for (ui::ColourSwatch* swatch : {&raColor1, &raColor2, &raColor3, &raColor4})
    swatch->setBorderColours(border, border);
}

void Window1::RemoveMenuItems() {
  // By position, as built; a main window opened again later finds the store
  // items gone and must not take the next items in their place.
  MainMenuBar& bar = MainMenuBar::instance();
  // Reads the item names afresh on each call, so the second check sees the menu after the first
  // removal. A position past the end yields an empty string, which matches neither name, so a
  // shorter menu loses nothing.
  auto nameAt = [&bar](std::size_t position) {
    const auto names = bar.itemNames(kHelpMenu);
    return position < names.size() ? names[position] : std::string();
  };
  // The higher position goes first: with MnuRateOnAppStore at 4 and MnuMoreApps at 5, removing 4
  // first would move MnuMoreApps to 4 and leave the check at 5 looking at the item after it.
  if (nameAt(5) == "MnuMoreApps") bar.removeItemAt(kHelpMenu, 5);
  if (nameAt(4) == "MnuRateOnAppStore") bar.removeItemAt(kHelpMenu, 4);
}

// instance() is called only for its effect; its result is dropped. Every handler in this file
// returns true, whatever its call does.
bool Window1::MnuAbout() {
  wAbout::instance();
  return true;
}

bool Window1::MnuSettings() {
  WindowSettings::instance();
  return true;
}

bool Window1::MnuFollowOnTwitter() {
  Module1::FollowOnTwitter();
  return true;
}

bool Window1::MnuLikeOnFacebook() {
  Module1::LikeOnFacebook();
  return true;
}

bool Window1::MnuOpenHomepage() {
  platform::openAddress(Language::langOrvikURL());
  return true;
}

bool Window1::MnuProductPage() {
  platform::openAddress(Language::langProductPage());
  return true;
}

// This and MnuMoreApps are the items RemoveMenuItems may take out of the menu; their handlers stay
// bound in installMenuBar either way.
bool Window1::MnuRateOnAppStore() {
  platform::openAddress(Language::langAppStoreURL());
  return true;
}

bool Window1::MnuReportProblem() {
  ModuleError::SendSupportRequest();
  return true;
}

bool Window1::MnuRequestFeature() {
  ModuleError::SendFeatureRequest();
  return true;
}

bool Window1::MnuShareFacebook() {
  Module1::ShareOnFacebook();
  return true;
}

bool Window1::MnuShareTwitter() {
  Module1::ShareOnTwitter();
  return true;
}

bool Window1::MnuMoreApps() {
  platform::openAddress(Language::langMoreApps());
  return true;
}

bool Window1::FileQuit() {
  ui::quitProgram();
  return true;
}

bool Window1::MnuPrivacyPolicy() {
  platform::openAddress(Language::langPrivacyPolicyURL());
  return true;
}

bool Window1::MnuCopyHTML() {
  ReplaceHTML(true);
  return true;
}
