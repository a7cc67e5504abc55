// The main window's menu items, its menu handlers and its appearance-
// dependent items.
#include "ui/look/Appearance.h"
#include "ui/look/SwatchBorders.h"
#include "ui/menus/MainMenuBar.h"
#include "ui/windows/Window1.h"

namespace {
constexpr const char* kHelpMenu = "Tarnel";
}

int Window1::installMenuBar() {
  // Only what acts on this window; the application owns the other commands
  // (ui/commands/ApplicationCommands).
  menus::MenuHandlers handlers;
  handlers.bind("MnuCheckForUpdate", [this] { return MnuCheckForUpdate(); });
  handlers.bind("MnuCopyHTML", [this] { return MnuCopyHTML(); });
  return MainMenuBar::instance().installIn(*this, content_, std::move(handlers));
}

void Window1::UpdateItems() {
  const bool dark = ui::isDarkAppearance();
  MainMenuBar& bar = MainMenuBar::instance();
  const std::string twitter = dark ? "Twitter_weiss16" : "Twitter_dgrau16";
  const std::string facebook = dark ? "Facebook_weiss16" : "Facebook_dgrau16";
  bar.setIcon("MnuShareTwitter", twitter);
  bar.setIcon("MnuShareFacebook", facebook);
  bar.setIcon("MnuFollowOnTwitter", twitter);
  bar.setIcon("MnuLikeOnFacebook", facebook);

  const std::uint32_t border =
      ui::isDarkAppearance() ? Module1::colorBorder_dm : Module1::colorBorder_ndm;
  for (ui::ColourSwatch* swatch : {&raColor1, &raColor2, &raColor3, &raColor4})
    swatch->setBorderColours(border, border);
}

void Window1::RemoveMenuItems() {
  // By position, as built; a main window opened again later finds the store
  // items gone and must not take the next items in their place.
  MainMenuBar& bar = MainMenuBar::instance();
  auto nameAt = [&bar](std::size_t position) {
    const auto names = bar.itemNames(kHelpMenu);
    return position < names.size() ? names[position] : std::string();
  };
  if (nameAt(5) == "MnuMoreApps") bar.removeItemAt(kHelpMenu, 5);
  if (nameAt(4) == "MnuRateOnAppStore") bar.removeItemAt(kHelpMenu, 4);
}

bool Window1::MnuCopyHTML() {
  if (TabPanel1.get_current_page() == 1)
    copyLinkSnippet();
  else
    ReplaceHTML(true);
  return true;
}
