// The main window's menu bar, its own menu actions and its appearance-
// dependent items.
#include "ui/look/Appearance.h"
#include "ui/look/SwatchBorders.h"
#include "ui/menus/MainMenuBar.h"
#include "ui/windows/MainWindow.h"

int MainWindow::installMenuBar() {
  // Only what acts on this window; the application owns the other commands
  // (ui/commands/ApplicationCommands).
  add_action("check-for-update", [this] { MnuCheckForUpdate(); });
  add_action("copy-html", [this] { MnuCopyHTML(); });
  return MainMenuBar::instance().installIn(*this, content_);
}

void MainWindow::UpdateItems() {
  const bool dark = ui::isDarkAppearance();
  MainMenuBar& bar = MainMenuBar::instance();
  const std::string twitter = dark ? "Twitter_weiss16" : "Twitter_dgrau16";
  const std::string facebook = dark ? "Facebook_weiss16" : "Facebook_dgrau16";
  bar.setIcon("MnuShareTwitter", twitter);
  bar.setIcon("MnuShareFacebook", facebook);
  bar.setIcon("MnuFollowOnTwitter", twitter);
  bar.setIcon("MnuLikeOnFacebook", facebook);

  const std::uint32_t border =
      ui::isDarkAppearance() ? ui::kSwatchBorderDark : ui::kSwatchBorderLight;
  for (ui::ColourSwatch& swatch : colourSwatches) swatch.setBorderColour(border);
}

void MainWindow::MnuCopyHTML() {
  if (tabs.get_current_page() == 1)
    copyLinkSnippet();
  else
    ReplaceHTML(true);
}
