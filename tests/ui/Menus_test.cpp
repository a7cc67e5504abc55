/*
 * Drives the real menu bar shown in the main window that MainWindowTest opens. Items are activated
 * by name, keys are typed through the X server with xdotool, and links and mails are caught by a
 * RecordingOpener. Each shortcut is checked twice: once as the item displays it and once as
 * registered with the application for the item's action. Other tests cover the Help menu after the
 * window is opened again, the bar's place above the designed size, Copy HTML on each tab, Ctrl+W
 * in secondary windows, Edit items following the focused field's selection, and the share icon
 * pictures. The tests need an X display and xdotool on the search path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "i18n/Language.h"
#include "i18n/MakerAddresses.h"
#include "support/ShareLinks.h"
#include "testing/RecordingOpener.h"
#include "testing/WindowFixture.h"
#include "ui/commands/ApplicationCommands.h"
#include "ui/controls/Pictures.h"
#include "ui/menus/MainMenuBar.h"
#include "ui/windows/PreferencesWindow.h"
#include "ui/windows/AboutWindow.h"

// After gtkmm: Xlib's macros clash with its names.
#include <gdk/gdkx.h>

using ::testing::ElementsAre;
using testing_env::MainWindowTest;
using testing_env::pumpFor;
using testing_env::waitUntil;

namespace {

class MenusTest : public MainWindowTest {
 protected:
  // activate emits the item's activate signal as a click would. An ASSERT failure here returns
  // from this helper only, and the test goes on.
  void choose(const char* name) {
    Gtk::MenuItem* item = bar.item(name);
    ASSERT_NE(item, nullptr) << name;
    item->activate();
  }
  // Keys typed into the main window through the X server, as a keyboard would.
  void type(const char* keys) { typeIn(*window, keys); }
  // The target must already be realized, since its GDK window supplies the X window id.
  // windowfocus --sync waits until that window has the focus before the keys go out, and the short
  // pump lets the main loop handle the resulting key events. Keys use xdotool's syntax, such as
  // "ctrl+shift+c".
  void typeIn(Gtk::Window& target, const char* keys) {
    const std::string window_id =
        std::to_string(gdk_x11_window_get_xid(target.get_window()->gobj()));
    const std::string command = "xdotool windowfocus --sync " + window_id + " key " + keys;
    int status = -1;
    ASSERT_TRUE(g_spawn_command_line_sync(command.c_str(), nullptr, nullptr, &status, nullptr));
    // A status of zero means xdotool exited normally with code zero; anything else fails the
    // helper and names the command.
    ASSERT_EQ(status, 0) << command;
    pumpFor(50);
  }

  // The bar comes from a single shared instance, which is what lets a reopened main window be
  // checked against the same object.
  MainMenuBar& bar = MainMenuBar::instance();
};

// A zero key with no modifiers stands for "no shortcut", which both lookups below return when they
// find nothing.
struct Shortcut {
  guint key = 0;
  GdkModifierType modifiers = GdkModifierType(0);
  bool operator==(const Shortcut&) const = default;
};

// The shortcut the item shows beside its caption.
Shortcut shownShortcutOf(Gtk::MenuItem& item) {
  // An item's child is either the accelerator label itself or a box holding an icon and the label,
  // as with the share items. In a box, the last AccelLabel found is used.
  Gtk::Widget* child = item.get_child();
  auto* label = dynamic_cast<Gtk::AccelLabel*>(child);
  if (auto* box = dynamic_cast<Gtk::Box*>(child))
    for (Gtk::Widget* part : box->get_children())
      if (auto* text = dynamic_cast<Gtk::AccelLabel*>(part)) label = text;
  Shortcut shown;
  // With no accelerator label found, the empty Shortcut is returned, so an item showing no
  // shortcut compares equal to {0, 0}.
  if (label) gtk_accel_label_get_accel(label->gobj(), &shown.key, &shown.modifiers);
  return shown;
}

// The shortcut the application gives the item's action: what a key typed
// in a window runs.
Shortcut actionShortcutOf(Gtk::MenuItem& item) {
  // An item bound to no action yields the empty Shortcut.
  const char* action = gtk_actionable_get_action_name(GTK_ACTIONABLE(item.gobj()));
  if (!action) return {};
  // Only the first accelerator is used. It is parsed into the same key and modifier form as the
  // displayed one, so both can be compared with one expected value.
  const auto accels = testing_env::programApplication().get_accels_for_action(action);
  Shortcut given;
  if (!accels.empty()) gtk_accelerator_parse(accels.front().c_str(), &given.key, &given.modifiers);
  return given;
}

// Eleven names, the separator between Share and Request Feature included.
const std::vector<std::string> kHelpMenu = {
    "MnuOpenHomepage", "MnuPrivacyPolicy",   "MnuProductPage",    "MnuCheckForUpdate",
    "MnuShareThis",    "UntitledSeparator0", "MnuRequestFeature", "MnuReportProblem",
    "MnuAbout",        "MnuSettings",        "FileQuit"};

TEST_F(MenusTest, TheHelpMenuShowsElevenItemsWithoutTheStoreItems) {
  EXPECT_EQ(bar.itemNames("Tarnel"), kHelpMenu);
  EXPECT_EQ(bar.item("MnuRateOnAppStore"), nullptr);
  EXPECT_EQ(bar.item("MnuMoreApps"), nullptr);

  // A main window opened again later keeps the check for updates and the share menu.
  window->hide();
  pumpFor(50);
  // After the old window is hidden, the instance call yields the window the rest of the test uses.
  // It is then shown and awaited until mapped, so the bar's toplevel is settled before the checks.
  window = &MainWindow::instance(testing_env::programState());
  window->show();
  waitUntil([this] { return window->get_mapped(); });
  EXPECT_EQ(bar.itemNames("Tarnel"), kHelpMenu);
  EXPECT_EQ(bar.get_toplevel(), window) << "the new window shows the same bar";
}

TEST_F(MenusTest, TheBarSitsAboveTheDesignedWindowSize) {
  int minimum = 0, barHeight = 0;
  // The second output is the bar's natural height. The default size adds it to the designed 876,
  // so a 30-pixel bar would give 680 by 906.
  bar.get_preferred_height(minimum, barHeight);
  ASSERT_GT(barHeight, 0);
  int width = 0, height = 0;
  window->get_default_size(width, height);
  EXPECT_EQ(width, 680);
  EXPECT_EQ(height, 876 + barHeight);
  EXPECT_EQ(bar.get_toplevel(), window);
}

TEST_F(MenusTest, ShortcutsAsTheMenuShowsThem) {
  struct Case {
    const char* name;
    guint key;
    Gdk::ModifierType modifiers;
  } cases[] = {
      {"EditUndo", GDK_KEY_z, Gdk::CONTROL_MASK},
      {"EditRedo", GDK_KEY_z, Gdk::CONTROL_MASK | Gdk::SHIFT_MASK},
      {"EditCut", GDK_KEY_x, Gdk::CONTROL_MASK},
      {"EditCopy", GDK_KEY_c, Gdk::CONTROL_MASK},
      {"EditPaste", GDK_KEY_v, Gdk::CONTROL_MASK},
      {"EditClear", 0, Gdk::ModifierType(0)},
      {"EditSelectAll", GDK_KEY_a, Gdk::CONTROL_MASK},
      {"MnuCopyHTML", GDK_KEY_c, Gdk::CONTROL_MASK | Gdk::SHIFT_MASK},
      {"MnuAbout", GDK_KEY_i, Gdk::CONTROL_MASK},
      {"MnuSettings", GDK_KEY_comma, Gdk::CONTROL_MASK},
      {"FileQuit", GDK_KEY_q, Gdk::CONTROL_MASK},
      {"MnuOpenHomepage", 0, Gdk::ModifierType(0)},
  };
  // Each row must match in both places. EditClear and MnuOpenHomepage expect {0, 0}, meaning they
  // show and register no shortcut at all.
  for (const Case& c : cases) {
    const Shortcut wanted{c.key, static_cast<GdkModifierType>(c.modifiers)};
    EXPECT_EQ(shownShortcutOf(*bar.item(c.name)), wanted) << c.name;
    EXPECT_EQ(actionShortcutOf(*bar.item(c.name)), wanted) << c.name;
  }
  // Ctrl+W, in no menu, closes the window it is typed in.
  EXPECT_THAT(testing_env::programApplication().get_accels_for_action("win.close"),
              ElementsAre("<Primary>w"));
  // The table's "&" mnemonic marker reaches GTK as "_", which takes effect only with use_underline
  // on.
  EXPECT_EQ(bar.item("EditMenu")->get_label(), "_Edit");
  EXPECT_TRUE(bar.item("FileQuit")->get_use_underline());
}

TEST_F(MenusTest, WebLinksOpenTheirAddresses) {
  // While the opener is alive, each address the program opens is appended to opened instead of
  // going to a browser.
  testing_env::RecordingOpener opener;
  const std::string shortLink = Language::langAppStoreURLShort();
  struct Case {
    const char* item;
    std::string address;
  } cases[] = {
      {"MnuOpenHomepage", "http://" + Language::langOrvikURL()},
      {"MnuPrivacyPolicy", Language::langPrivacyPolicyURL()},
      {"MnuProductPage", Language::langProductPage()},
      {"MnuFollowOnTwitter", maker::kTwitterProfile},
      {"MnuLikeOnFacebook", maker::kFacebookPage},
      {"MnuShareTwitter", support::shareAddress(maker::kTwitterShareTemplate, shortLink)},
      {"MnuShareFacebook", support::shareAddress(maker::kFacebookShareTemplate, shortLink)},
  };
  for (const Case& c : cases) {
    choose(c.item);
    ASSERT_FALSE(opener.opened.empty()) << c.item;
    EXPECT_EQ(opener.opened.back(), c.address) << c.item;
  }
  // Equal counts mean each item opened exactly one address.
  EXPECT_EQ(opener.opened.size(), std::size(cases));
  EXPECT_EQ(Language::langOrvikURL().find("://"), std::string::npos) << "the text is a bare host";
}

TEST_F(MenusTest, ReportAndFeatureMailsStartFromTheMenu) {
  testing_env::RecordingOpener opener;
  choose("MnuReportProblem");
  choose("MnuRequestFeature");
  ASSERT_EQ(opener.opened.size(), 2u);
  EXPECT_TRUE(opener.opened[0].starts_with("mailto:support@")) << opener.opened[0];
  // Spaces in the mail subject arrive percent-encoded as %20.
  EXPECT_NE(opener.opened[0].find("Error%20Report"), std::string::npos);
  EXPECT_NE(opener.opened[1].find("Feature%20Request"), std::string::npos);
}

TEST_F(MenusTest, CopyHtmlCopiesWhatTheTabInFrontIsAbout) {
  // The menu item, its shortcut typed, and the button beside the language
  // switch: the imprint on the Imprint and Company details tabs, the link
  // snippet on the Disclaimer tab, as HTML and as its source.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"menu", [this] { choose("MnuCopyHTML"); }},
      {"Ctrl+Shift+C", [this] { type("ctrl+shift+c"); }},
      {"button", [this] { window->CopyHTMLButton.clicked(); }},
  };
  const std::string snippet = window->taHTML.get_buffer()->get_text();
  ASSERT_TRUE(snippet.starts_with("<a href=")) << snippet;
  // Tab 1 copies the link snippet and the other two tabs copy the imprint; the button is used on
  // tab 0 only.
  for (const int tab : {0, 1, 2}) {
    window->tabs.set_current_page(tab);  // the Imprint tab copies as it comes to the front
    pumpFor(30);
    for (const auto& [way, copy] : ways) {
      if (tab != 0 && std::string_view(way) == "button") continue;  // on the Imprint tab only
      SCOPED_TRACE(std::string(way) + " on tab " + std::to_string(tab));
      // A company name unique to each way proves the HTML was rendered again for this copy.
      // Resetting the clipboard and ticking the info line's timer clears what an earlier copy left
      // behind.
      window->tfCompany.set_text(std::string("Acme ") + way);
      Gtk::Clipboard::get()->set_text("before");
      window->infoLine.timerTick();
      copy();
      const std::string info = window->infoLine.text.get_text();
      if (tab == 1) {
        EXPECT_EQ(clipboardText(), snippet);
        // The text/html target may carry a prefix, so only its ending is compared with the
        // snippet.
        EXPECT_TRUE(Gtk::Clipboard::get()
                        ->wait_for_contents("text/html")
                        .get_data_as_string()
                        .ends_with(snippet));
        EXPECT_EQ(info, Language::langLinkHTMLClipboard());
        continue;
      }
      EXPECT_EQ(clipboardText(), window->HTMLString);
      EXPECT_NE(window->HTMLString.find(std::string("<br>Acme ") + way + "<br>"), std::string::npos)
          << window->HTMLString;
      EXPECT_TRUE(info.starts_with("HTML copied; still missing for a sole trader: ")) << info;
    }
  }
  EXPECT_EQ(window->CopyHTMLButton.get_label(), Language::langCopyHTML());
}

TEST_F(MenusTest, ShortcutsOpenTheAboutAndThePreferencesWindows) {
  type("ctrl+i");
  EXPECT_TRUE(waitUntil([] { return AboutWindow::existing() != nullptr; }));
  // Brings the main window back to the front after the About window opened, before the next
  // shortcut is typed.
  window->present();
  type("ctrl+comma");
  EXPECT_TRUE(waitUntil([] { return PreferencesWindow::existing() != nullptr; }));
}

// The menu's shortcuts work in the program's other windows too, and Ctrl+W
// closes the window it is typed in, not the one holding the menu.
TEST_F(MenusTest, ShortcutsWorkInTheOtherWindowsAndCtrlWClosesTheOneTypedIn) {
  PreferencesWindow& preferences = PreferencesWindow::instance(testing_env::programState());
  ASSERT_TRUE(waitUntil([&] { return preferences.get_mapped(); }));
  typeIn(preferences, "ctrl+i");
  ASSERT_TRUE(waitUntil([] { return AboutWindow::existing() != nullptr; }));
  AboutWindow& about = *AboutWindow::existing();
  ASSERT_TRUE(waitUntil([&] { return about.get_mapped(); }));
  typeIn(about, "ctrl+w");
  EXPECT_TRUE(waitUntil([] { return AboutWindow::existing() == nullptr; }));
  EXPECT_NE(PreferencesWindow::existing(), nullptr);
  EXPECT_EQ(MainWindow::existing(), window);
  typeIn(preferences, "ctrl+w");
  EXPECT_TRUE(waitUntil([] { return PreferencesWindow::existing() == nullptr; }));
  EXPECT_EQ(MainWindow::existing(), window);
}

TEST_F(MenusTest, EditItemsActOnTheFocusedFieldAndFollowItsSelection) {
  Gtk::Entry& field = window->tfCity;
  field.set_text("Köln");
  field.grab_focus();
  field.select_region(0, 0);
  // Sensitivity is recomputed only when updateEditItems runs, so it is called after each change of
  // selection.
  bar.updateEditItems();
  EXPECT_FALSE(bar.item("EditCopy")->get_sensitive()) << "nothing selected";
  EXPECT_TRUE(bar.item("EditSelectAll")->get_sensitive());

  // The region counts characters, not bytes: 0 to 2 selects "Kö", which is three bytes in UTF-8.
  field.select_region(0, 2);
  bar.updateEditItems();
  EXPECT_TRUE(bar.item("EditCopy")->get_sensitive());
  EXPECT_TRUE(bar.item("EditCut")->get_sensitive());
  choose("EditCopy");
  EXPECT_EQ(clipboardText(), "Kö");
  // Delete removes the selection without touching the clipboard, leaving "ln".
  choose("EditClear");
  EXPECT_EQ(field.get_text(), "ln");
  EXPECT_EQ(clipboardText(), "Kö") << "Delete leaves the clipboard alone";
  choose("EditSelectAll");
  int start = 0, end = 0;
  ASSERT_TRUE(field.get_selection_bounds(start, end));
  EXPECT_EQ(end - start, 2);
  // Paste is offered once the clipboard has answered that it holds text.
  bar.updateEditItems();
  // Whether the clipboard holds text is answered asynchronously, so Paste becomes sensitive only
  // after the main loop has run. Pasting over the selected "ln" then gives "Kö".
  ASSERT_TRUE(waitUntil([this] { return bar.item("EditPaste")->get_sensitive(); }));
  choose("EditPaste");
  EXPECT_TRUE(waitUntil([&] { return field.get_text() == "Kö"; })) << field.get_text();

  // An end of -1 selects to the end of the text.
  field.select_region(0, -1);
  choose("EditCut");
  EXPECT_EQ(field.get_text(), "");
  EXPECT_EQ(clipboardText(), "Kö");
}

TEST_F(MenusTest, ShareIconsAreDarkGreyInLightAppearance) {
  // The test desktop has no portal and a light theme.
  struct Case {
    const char* item;
    const char* picture;
  } cases[] = {{"MnuShareTwitter", "Twitter_dgrau16"},
               {"MnuShareFacebook", "Facebook_dgrau16"},
               {"MnuFollowOnTwitter", "Twitter_dgrau16"},
               {"MnuLikeOnFacebook", "Facebook_dgrau16"}};
  // The pixbufs are compared as pointers, so ui::picture must hand back the same object for a name
  // each time it is asked.
  for (const Case& c : cases) {
    Gtk::Image* icon = bar.iconImage(c.item);
    ASSERT_NE(icon, nullptr) << c.item;
    ASSERT_TRUE(ui::picture(c.picture)) << c.picture;
    EXPECT_EQ(icon->get_pixbuf(), ui::picture(c.picture)) << c.item;
  }
}

}  // namespace
