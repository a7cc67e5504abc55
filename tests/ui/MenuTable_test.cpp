/*
 * Checks the table the menu bar is built from and the rule that enables the Edit items, with no
 * window involved. menus::menuBarEntries returns a flat list in which each entry names its parent,
 * so the helpers rebuild one menu's items in table order or find an entry by name. The tests cover
 * item order, each entry's caption, action, shortcut, icon and kind, German captions, and the
 * uniqueness and GTK validity of actions and shortcuts. They also check menus::editItemEnabled
 * against rows of menus::EditContext describing the focused control.
 */
#include "ui/menus/MenuTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <set>

#include "i18n/ScopedDesktopLanguage.h"
#include "ui/menus/EditCommands.h"

using ::testing::ElementsAre;

namespace {

// Keeps the table order of the entries whose parent matches; an empty parent selects the top-level
// menus, which the first test relies on.
std::vector<std::string> namesUnder(const std::string& parent) {
  std::vector<std::string> names;
  for (const auto& entry : menus::menuBarEntries())
    if (entry.parent == parent) names.push_back(entry.name);
  return names;
}

// The table is fetched once, at the first call, into a function-local static, so the returned
// reference stays valid after the call returns.
const menus::MenuEntry& entryNamed(const std::string& name) {
  static const auto entries = menus::menuBarEntries();
  for (const auto& entry : entries)
    if (entry.name == name) return entry;
  // A name missing from the table throws with that name as the message, and GoogleTest reports the
  // exception as a failure of the running test.
  throw std::out_of_range(name);
}

TEST(MenuTable, BuildsBothMenusWithTheirItemsInOrder) {
  EXPECT_THAT(namesUnder(""), ElementsAre("EditMenu", "Tarnel"));
  EXPECT_THAT(
      namesUnder("EditMenu"),
      ElementsAre("EditUndo", "EditRedo", "EditSeparator1", "EditCut", "EditCopy", "EditPaste", "EditClear",
                  "EditSeparator2", "EditSelectAll", "UntitledSeparator", "MnuCopyHTML"));
  EXPECT_THAT(
      namesUnder("Tarnel"),
      ElementsAre("MnuOpenHomepage", "MnuPrivacyPolicy", "MnuProductPage", "MnuCheckForUpdate",
                  "MnuShareThis", "UntitledSeparator0", "MnuRequestFeature", "MnuReportProblem",
                  "MnuAbout", "MnuSettings", "FileQuit"));
  // Entries under the share submenu name "MnuShareThis" as their parent, not "Tarnel", so they
  // appear in this list only and not in the Help menu's.
  EXPECT_THAT(namesUnder("MnuShareThis"),
              ElementsAre("MnuShareTwitter", "MnuShareFacebook", "UntitledSeparator1",
                          "MnuFollowOnTwitter", "MnuLikeOnFacebook"));
}

TEST(MenuTable, CaptionsActionsShortcutsIconsAndKinds) {
  using menus::ItemKind;
  // An empty string means the entry has no action, shortcut or icon. A separator's caption is "-",
  // and "&" marks the caption's mnemonic letter.
  struct Case {
    const char* name;
    const char* caption;
    const char* action;
    const char* shortcut;
    const char* icon;
    ItemKind kind;
  } cases[] = {
      {"EditMenu", "&Edit", "", "", "", ItemKind::Menu},
      {"EditUndo", "&Undo", "win.undo", "<Primary>z", "", ItemKind::Command},
      {"EditRedo", "&Redo", "win.redo", "<Primary><Shift>z", "", ItemKind::Command},
      {"EditClear", "&Delete", "win.delete", "", "", ItemKind::Command},
      {"EditSeparator2", "-", "", "", "", ItemKind::Separator},
      {"MnuCopyHTML", "Copy HTML", "win.copy-html", "<Primary><Shift>c", "", ItemKind::Command},
      {"Tarnel", "&Help", "", "", "", ItemKind::Menu},  // Alt+H opens it
      {"MnuCheckForUpdate", "Check for update", "win.check-for-update", "", "", ItemKind::Command},
      {"MnuShareThis", "Share a link to this app on...", "", "", "", ItemKind::Submenu},
      {"MnuShareTwitter", "Share «Kalvento» on Twitter", "app.share-on-twitter", "",
       "Twitter_weiss16", ItemKind::Command},
      {"MnuLikeOnFacebook", "Like @Orvik on Facebook", "app.like-on-facebook", "",
       "Facebook_weiss16", ItemKind::Command},
      {"MnuAbout", "About", "app.about", "<Primary>i", "", ItemKind::Command},
      {"MnuSettings", "Preferences", "app.preferences", "<Primary>comma", "", ItemKind::Command},
      {"FileQuit", "&Quit", "app.quit", "<Primary>q", "", ItemKind::Command},
  };
  for (const Case& c : cases) {
    const auto& entry = entryNamed(c.name);
    EXPECT_EQ(entry.caption, c.caption) << c.name;
    EXPECT_EQ(entry.action, c.action) << c.name;
    EXPECT_EQ(entry.shortcut, c.shortcut) << c.name;
    EXPECT_EQ(entry.icon, c.icon) << c.name;
    EXPECT_EQ(entry.kind, c.kind) << c.name;
  }
}

// On a German desktop every caption is German, the quit item's too.
TEST(MenuTable, AGermanDesktopGetsGermanCaptions) {
  // The German captions are looked up while this language object is alive.
  ScopedDesktopLanguage language("de", "");
  struct Case {
    const char* name;
    const char* caption;
  } cases[] = {
      {"FileQuit", "&Beenden"}, {"MnuCopyHTML", "HTML kopieren"}, {"EditMenu", "&Bearbeiten"}};
  for (const Case& c : cases) EXPECT_EQ(entryNamed(c.name).caption, c.caption) << c.name;
}

// Every command has an action of its own, in the application or in the
// window, and every shortcut is one GTK reads, none given twice.
TEST(MenuTable, EachCommandHasItsOwnActionAndAValidShortcutOfItsOwn) {
  // Seeding the set with the window-closing shortcut makes any menu entry that reuses it count as
  // a duplicate.
  std::set<std::string> actions, shortcuts{menus::kCloseShortcut};
  for (const auto& entry : menus::menuBarEntries()) {
    SCOPED_TRACE(entry.name);
    // Menus, submenus and separators must carry no action.
    if (entry.kind != menus::ItemKind::Command) {
      EXPECT_EQ(entry.action, "");
      continue;
    }
    EXPECT_TRUE(entry.action.starts_with("app.") || entry.action.starts_with("win."))
        << entry.action;
    // insert reports false when the action is already in the set, so a second item sharing an
    // action fails here.
    EXPECT_TRUE(actions.insert(entry.action).second) << entry.action;
    if (entry.shortcut.empty()) continue;
    guint key = 0;
    GdkModifierType modifiers{};
    // gtk_accelerator_parse leaves the key at 0 for a string it cannot read, which the next check
    // catches.
    gtk_accelerator_parse(entry.shortcut.c_str(), &key, &modifiers);
    EXPECT_NE(key, 0u) << entry.shortcut;
    EXPECT_TRUE(gtk_accelerator_valid(key, modifiers)) << entry.shortcut;
    EXPECT_TRUE(shortcuts.insert(entry.shortcut).second) << entry.shortcut;
  }
}

TEST(EditItems, AreEnabledAsGtkEnablesThemForTheFocusedControl) {
  using Kind = menus::EditContext::Kind;
  // Going by the expectations, the flags after the kind read as: editable, has a selection, has
  // text, clipboard holds text. In "read-only text with a selection", Copy and Select All are on,
  // while Cut, Paste and Delete stay off because the field is not editable.
  struct Case {
    const char* what;
    menus::EditContext context;
    bool undo, cut, copy, paste, clear, selectAll;
  } cases[] = {
      {"nothing focused", {Kind::None, true, true, true, true}, 0, 0, 0, 0, 0, 0},
      {"field with a selection", {Kind::Text, true, true, true, false}, 0, 1, 1, 0, 1, 1},
      {"field, clipboard holds text", {Kind::Text, true, false, true, true}, 0, 0, 0, 1, 0, 1},
      {"empty field", {Kind::Text, true, false, false, false}, 0, 0, 0, 0, 0, 0},
      {"read-only text with a selection", {Kind::Text, false, true, true, true}, 0, 0, 1, 0, 0, 1},
      {"web page", {Kind::Page, false, false, false, true}, 0, 0, 1, 0, 0, 1},
  };
  // These rows leave out the history flags, and no row enables Undo or Redo.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(menus::editItemEnabled("EditUndo", c.context), c.undo);
    EXPECT_EQ(menus::editItemEnabled("EditCut", c.context), c.cut);
    EXPECT_EQ(menus::editItemEnabled("EditCopy", c.context), c.copy);
    EXPECT_EQ(menus::editItemEnabled("EditPaste", c.context), c.paste);
    EXPECT_EQ(menus::editItemEnabled("EditClear", c.context), c.clear);
    EXPECT_EQ(menus::editItemEnabled("EditSelectAll", c.context), c.selectAll);
    EXPECT_FALSE(menus::editItemEnabled("EditRedo", c.context));
  }
}

// Undo and Redo follow the focused field's own history, in an editable field only.
TEST(EditItems, UndoAndRedoFollowTheFieldsHistory) {
  using Kind = menus::EditContext::Kind;
  // The sixth and seventh flags give an undo step and a redo step. Both count only in an editable
  // text field: "read-only text" sets both and still gets neither.
  struct Case {
    const char* what;
    menus::EditContext context;
    bool undo, redo;
  } cases[] = {
      {"field with a step to undo", {Kind::Text, true, false, true, false, true, false}, 1, 0},
      {"field after an undo", {Kind::Text, true, false, true, false, true, true}, 1, 1},
      {"all taken back", {Kind::Text, true, false, false, false, false, true}, 0, 1},
      {"read-only text", {Kind::Text, false, false, true, false, true, true}, 0, 0},
      {"web page", {Kind::Page, false, false, false, false, true, true}, 0, 0},
      {"nothing focused", {Kind::None, true, false, false, false, true, true}, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(menus::editItemEnabled("EditUndo", c.context), c.undo) << c.what;
    EXPECT_EQ(menus::editItemEnabled("EditRedo", c.context), c.redo) << c.what;
  }
}

}  // namespace
