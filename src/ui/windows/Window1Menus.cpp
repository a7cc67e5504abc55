// The main window's menu bar, its own menu actions and its appearance-
// dependent items.
#include "ui/look/Appearance.h"
#include "ui/look/SwatchBorders.h"
#include "ui/menus/MainMenuBar.h"
#include "ui/windows/Window1.h"

int Window1::installMenuBar() {
  // Only what acts on this window; the application owns the other commands
  // (ui/commands/ApplicationCommands).
  add_action("check-for-update", [this] { MnuCheckForUpdate(); });
  add_action("copy-html", [this] { MnuCopyHTML(); });
  return MainMenuBar::instance().installIn(*this, content_);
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
    swatch->setBorderColour(border);
}

void Window1::MnuCopyHTML() {
  if (TabPanel1.get_current_page() == 1)
    copyLinkSnippet();
  else
    ReplaceHTML(true);
}
