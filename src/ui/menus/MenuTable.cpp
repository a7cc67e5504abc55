#include "ui/menus/MenuTable.h"

#include <cctype>

#include "i18n/AccessKeys.h"
#include "i18n/Language.h"
#include "i18n/UpdateLanguage.h"

namespace menus {

std::vector<MenuEntry> menuBarEntries() {
  using enum ItemKind;
  using namespace Language;
  const std::string kEdit = "EditMenu", kHelp = "Tarnel", kShare = "MnuShareThis";
  return {
      {kEdit, "", langMnuEdit(), "", "", Menu},
      {"EditUndo", kEdit, langMnuUndo(), "Ctrl+Z", "", Command},
      // GNOME's shortcut; the fields take Ctrl+Y as well (ui/controls/FieldHistory).
      {"EditRedo", kEdit, langMnuRedo(), "Ctrl+Shift+Z", "", Command},
      {"EditSeparator1", kEdit, "-", "", "", Separator},
      {"EditCut", kEdit, langMnuCut(), "Ctrl+X", "", Command},
      {"EditCopy", kEdit, langMnuCopy(), "Ctrl+C", "", Command},
      {"EditPaste", kEdit, langMnuPaste(), "Ctrl+V", "", Command},
      {"EditClear", kEdit, langMnuDelete(), "", "", Command},
      {"EditSeparator2", kEdit, "-", "", "", Separator},
      {"EditSelectAll", kEdit, langMnuSelectAll(), "Ctrl+A", "", Command},
      {"UntitledSeparator", kEdit, "-", "", "", Separator},
      {"MnuCopyHTML", kEdit, langCopyHTML(), "Ctrl+Shift+C", "", Command},

      // The Help menu takes a free access key (Alt+H), as the Edit menu has one.
      {kHelp, "", i18n::menuBarTitles()[1], "", "", Menu},
      {"MnuOpenHomepage", kHelp, langOpenBrelioHomepage(), "", "", Command},
      {"MnuPrivacyPolicy", kHelp, langPrivacyPolicy(), "", "", Command},
      {"MnuProductPage", kHelp, langMnuProductPage(), "", "", Command},
      {"MnuCheckForUpdate", kHelp, UpdateLanguage::langAppUpdate(), "", "", Command},
      {"MnuRateOnAppStore", kHelp, langMnuRate(), "", "", Command},
      {"MnuMoreApps", kHelp, langMnuMoreApps(), "", "", Command},
      {kShare, kHelp, langMnuShareThis(), "", "", Submenu},
      {"MnuShareTwitter", kShare, langShareOnTwitter(), "", "Twitter_weiss16", Command},
      {"MnuShareFacebook", kShare, langShareOnFacebook(), "", "Facebook_weiss16", Command},
      {"UntitledSeparator1", kShare, "-", "", "", Separator},
      {"MnuFollowOnTwitter", kShare, langFollowOnTwitter(), "", "Twitter_weiss16", Command},
      {"MnuLikeOnFacebook", kShare, langLikeOnFacebook(), "", "Facebook_weiss16", Command},
      {"UntitledSeparator0", kHelp, "-", "", "", Separator},
      {"MnuRequestFeature", kHelp, langMnuRequestFeature(), "", "", Command},
      {"MnuReportProblem", kHelp, langMnuReportProblem(), "", "", Command},
      {"MnuAbout", kHelp, langAbout(), "Ctrl+i", "", Command},
      {"MnuSettings", kHelp, langSettings(), "Ctrl+,", "", Command},
      {"FileQuit", kHelp, langMnuQuit(), "Ctrl+Q", "", Command},
  };
}

std::string acceleratorFor(std::string_view shortcut) {
  constexpr std::string_view kCtrl = "Ctrl+", kShift = "Shift+";
  if (!shortcut.starts_with(kCtrl)) return {};
  shortcut.remove_prefix(kCtrl.size());
  std::string accelerator = "<Primary>";
  if (shortcut.starts_with(kShift)) {
    shortcut.remove_prefix(kShift.size());
    accelerator += "<Shift>";
  }
  if (shortcut.size() != 1) return {};
  const char key = shortcut.back();
  if (key == ',') return accelerator + "comma";
  if (!std::isalnum(static_cast<unsigned char>(key))) return {};
  // GTK names letter keys in lower case; Shift is said by its own modifier.
  return accelerator + static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
}

bool isEditCommand(std::string_view name) {
  for (std::string_view edit :
       {"EditUndo", "EditRedo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
    if (name == edit) return true;
  return false;
}

}  // namespace menus
