/*
 * Builds the menu bar's table anew on each call, so every caption comes from the language
 * functions at that moment, and names the Edit commands that act on the focused text. Each menu or
 * submenu comes before the entries whose parent field names it, so the bar can be built in one
 * pass down the list.
 */
#include "ui/menus/MenuTable.h"

#include "i18n/AccessKeys.h"
#include "i18n/Language.h"
#include "i18n/UpdateLanguage.h"

namespace menus {

// Two top-level menus, Edit and Help, with the Share submenu inside Help. Separators carry the
// caption "-" and no action, menus and the submenu have no action either, and only command entries
// carry actions, shortcuts and icons.
std::vector<MenuEntry> menuBarEntries() {
  using enum ItemKind;
  using namespace Language;
  // These strings are both the names of the menu entries and the parent field of their children,
  // so a menu and its items stay linked through the one constant.
  const std::string kEdit = "EditMenu", kHelp = "Tarnel", kShare = "MnuShareThis";
  // Fields in order: name, parent, caption, action, shortcut, icon, kind.
  return {
      {kEdit, "", langMnuEdit(), "", "", "", Menu},
      {"EditUndo", kEdit, langMnuUndo(), "win.undo", "<Primary>z", "", Command},
      // GNOME's shortcut; the fields take Ctrl+Y as well (ui/controls/FieldHistory).
      {"EditRedo", kEdit, langMnuRedo(), "win.redo", "<Primary><Shift>z", "", Command},
      {"EditSeparator1", kEdit, "-", "", "", "", Separator},
      {"EditCut", kEdit, langMnuCut(), "win.cut", "<Primary>x", "", Command},
      {"EditCopy", kEdit, langMnuCopy(), "win.copy", "<Primary>c", "", Command},
      {"EditPaste", kEdit, langMnuPaste(), "win.paste", "<Primary>v", "", Command},
      {"EditClear", kEdit, langMnuDelete(), "win.delete", "", "", Command},
      {"EditSeparator2", kEdit, "-", "", "", "", Separator},
      {"EditSelectAll", kEdit, langMnuSelectAll(), "win.select-all", "<Primary>a", "", Command},
      {"UntitledSeparator", kEdit, "-", "", "", "", Separator},
      {"MnuCopyHTML", kEdit, langCopyHTML(), "win.copy-html", "<Primary><Shift>c", "", Command},

      // The Help menu takes a free access key (Alt+H), as the Edit menu has one.
      {kHelp, "", i18n::menuBarTitles()[1], "", "", "", Menu},
      {"MnuOpenHomepage", kHelp, langOpenBrelioHomepage(), "app.homepage", "", "", Command},
      {"MnuPrivacyPolicy", kHelp, langPrivacyPolicy(), "app.privacy-policy", "", "", Command},
      {"MnuProductPage", kHelp, langMnuProductPage(), "app.product-page", "", "", Command},
      {"MnuCheckForUpdate", kHelp, UpdateLanguage::langAppUpdate(), "win.check-for-update", "", "",
       Command},
      {kShare, kHelp, langMnuShareThis(), "", "", "", Submenu},
      {"MnuShareTwitter", kShare, langShareOnTwitter(), "app.share-on-twitter", "",
       "Twitter_weiss16", Command},
      {"MnuShareFacebook", kShare, langShareOnFacebook(), "app.share-on-facebook", "",
       "Facebook_weiss16", Command},
      {"UntitledSeparator1", kShare, "-", "", "", "", Separator},
      {"MnuFollowOnTwitter", kShare, langFollowOnTwitter(), "app.follow-on-twitter", "",
       "Twitter_weiss16", Command},
      {"MnuLikeOnFacebook", kShare, langLikeOnFacebook(), "app.like-on-facebook", "",
       "Facebook_weiss16", Command},
      {"UntitledSeparator0", kHelp, "-", "", "", "", Separator},
      {"MnuRequestFeature", kHelp, langMnuRequestFeature(), "app.request-feature", "", "", Command},
      {"MnuReportProblem", kHelp, langMnuReportProblem(), "app.report-problem", "", "", Command},
      {"MnuAbout", kHelp, langAbout(), "app.about", "<Primary>i", "", Command},
      {"MnuSettings", kHelp, langSettings(), "app.preferences", "<Primary>comma", "", Command},
      {"FileQuit", kHelp, langMnuQuit(), "app.quit", "<Primary>q", "", Command},
  };
}

// Only these seven names match. MnuCopyHTML and the Edit separators, though they sit in the Edit
// menu, return false, as does any name outside the table.
bool isEditCommand(std::string_view name) {
  for (std::string_view edit :
       {"EditUndo", "EditRedo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
    if (name == edit) return true;
  return false;
}

}  // namespace menus
