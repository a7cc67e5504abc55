// Keyboard and screen reader access: the labels name their controls, the
// custom-drawn controls answer Space, Return and their accessible action as a
// click does, and Escape closes every window but the main one.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "i18n/AccessibleText.h"
#include "i18n/Language.h"
#include "testing/WindowFixture.h"
#include "ui/dialogs/ColourChooser.h"
#include "ui/windows/UpdateWindow.h"
#include "ui/windows/PreferencesWindow.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/DescriptionWindow.h"

using testing_env::pumpFor;
using testing_env::waitUntil;

namespace {

// A key press as GTK hands it to the widget's signal.
bool pressKey(Gtk::Widget& control, guint keyval) {
  // Only the keyval is set. The toplevel's GDK window is referenced because gdk_event_free
  // releases it together with the event. The result is the handled flag from the signal emission,
  // and the pump lets effects that run from the main loop land before the caller checks them.
  GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
  event->key.keyval = keyval;
  if (auto window = control.get_toplevel()->get_window())
    event->key.window = GDK_WINDOW(g_object_ref(window->gobj()));
  gboolean handled = FALSE;
  g_signal_emit_by_name(control.gobj(), "key-press-event", event, &handled);
  gdk_event_free(event);
  pumpFor(20);
  return handled;
}

bool hasState(Gtk::Widget& control, AtkStateType state) {
  AtkStateSet* states = atk_object_ref_state_set(control.get_accessible()->gobj());
  const bool found = atk_state_set_contains_state(states, state);
  // The state set comes back referenced and has to be released here.
  g_object_unref(states);
  return found;
}

using KeyboardTest = testing_env::MainWindowTest;

// The text fields under a widget, hidden pages included.
void collectFields(Gtk::Widget& widget, std::vector<Gtk::Entry*>& fields) {
  // get_children lists children whether or not they are visible, so entries on pages not yet shown
  // are collected as well.
  if (auto* field = dynamic_cast<Gtk::Entry*>(&widget)) fields.push_back(field);
  if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
    for (Gtk::Widget* child : container->get_children()) collectFields(*child, fields);
}

// The field's own accessible name (not only a label tied to it).
std::string accessibleName(Gtk::Widget& field) {
  const char* name = atk_object_get_name(field.get_accessible()->gobj());
  // A null ATK name becomes an empty string, which the checks below treat as unnamed.
  return name ? name : "";
}

TEST_F(KeyboardTest, EveryFieldIsNamedForAScreenReader) {
  // Each page is visited once because a page's controls only come into being at its first showing.
  for (int page = 0; page < window->tabs.get_n_pages(); ++page) {
    window->tabs.set_current_page(page);  // a page's controls show at its first showing
    pumpFor(50);
  }
  const std::pair<const char*, Gtk::Window*> windows[] = {
      {"main window", window}, {"preferences", &PreferencesWindow::instance(testing_env::programState())}};
  // By its label's text; the "*" that marks a field the law demands is its
  // "required" state, not part of its name.
  EXPECT_EQ(accessibleName(window->tfEmail), accessibleName(window->lbEmail));
  // The label text may carry a trailing " *" for a field the law demands, so only its start has to
  // match the field's name.
  EXPECT_TRUE(std::string(window->lbEmail.get_text()).starts_with(accessibleName(window->tfEmail)));
  EXPECT_EQ(accessibleName(window->tfEmail), "Contact e-mail");
  for (const auto& [title, shown] : windows) {
    std::vector<Gtk::Entry*> fields;
    collectFields(*shown, fields);
    // Each window must contain at least one entry; otherwise the loop below would pass without
    // checking anything.
    EXPECT_GE(fields.size(), 1u) << title;
    for (Gtk::Entry* field : fields)
      EXPECT_NE(accessibleName(*field), "")
          << title << ": a field without a name, holding \"" << field->get_text() << "\"";
  }
}

TEST_F(KeyboardTest, EveryLabelNamesItsControlAndHasItsOwnAccessKey) {
  MainWindow& w = *window;
  struct Tie {
    Gtk::Label& label;
    Gtk::Widget& control;
  };
  const Tie imprint[] = {{w.lbCompany, w.tfCompany},   {w.lbFirstname, w.tfFirstName},
                         {w.lbLastname, w.tfLastName}, {w.lbStreet, w.tfStreet},
                         {w.lbZip, w.tfZIP},           {w.lbCity, w.tfCity},
                         {w.lbCountry, w.tfCountry},   {w.lbPhone, w.tfPhone},
                         {w.lbEmail, w.tfEmail},       {w.lbConsulting, w.tfConsulting},
                         {w.lbHosting, w.tfHosting}};
  const Tie disclaimer[] = {{w.lbColorBG, w.colourSwatches[0]},
                            {w.lbColorText, w.colourSwatches[1]},
                            {w.lbColorLink, w.colourSwatches[2]},
                            {w.lbColorVisited, w.colourSwatches[3]},
                            {w.lbHTMLCode, w.taHTML}};
  // Each page gets its own key set, seeded with the e and h keys of the menu titles and then
  // filled with the tab captions' keys. A false .second from insert means two controls share an
  // access key. Keys are lowercased first so that e and E count as the same key.
  for (const auto& page : {std::vector<Tie>(std::begin(imprint), std::end(imprint)),
                           std::vector<Tie>(std::begin(disclaimer), std::end(disclaimer))}) {
    // The menu titles and tab captions share the window with each page.
    std::set<guint> keys = {GDK_KEY_e, GDK_KEY_h};
    for (int tab = 0; tab < w.tabs.get_n_pages(); ++tab) {
      auto* caption =
          dynamic_cast<Gtk::Label*>(w.tabs.get_tab_label(*w.tabs.get_nth_page(tab)));
      ASSERT_NE(caption, nullptr);
      EXPECT_TRUE(keys.insert(gdk_keyval_to_lower(caption->get_mnemonic_keyval())).second)
          << caption->get_text();
    }
    for (const Tie& tie : page) {
      SCOPED_TRACE(tie.label.get_text());
      // Pointer identity: the label must point at exactly this control.
      EXPECT_EQ(tie.label.get_mnemonic_widget(), &tie.control);
      EXPECT_TRUE(keys.insert(gdk_keyval_to_lower(tie.label.get_mnemonic_keyval())).second);
    }
  }
  EXPECT_EQ(w.lbCompany.get_text(), Language::langCompany()) << "the text itself is unchanged";
  EXPECT_EQ(w.taPreview.get_accessible()->get_name(), AccessibleText::langImprintPreview());
}

TEST_F(KeyboardTest, SpaceAndReturnOnASwatchOpenThePickerAsAClickDoes) {
  std::vector<std::uint32_t> asked;
  std::optional<std::uint32_t> answer = 0x112233;
  // The stub records the initial colour it is given and returns the answer; an empty optional
  // stands for a cancelled dialog.
  ui::setColourChooser([&](const std::string&, std::uint32_t initial) {
    asked.push_back(initial);
    return answer;
  });
  EXPECT_EQ(window->colourSwatches[2].get_accessible()->get_name(), Language::langLinkColor());
  // The description is the colour as "#RRGGBB", for example 0x0000A0 gives "#0000A0" and, after
  // choosing 0x112233, "#112233".
  EXPECT_EQ(window->colourSwatches[2].get_accessible()->get_description(), "#0000A0");
  EXPECT_EQ(atk_object_get_role(window->colourSwatches[2].get_accessible()->gobj()), ATK_ROLE_PUSH_BUTTON);
  EXPECT_TRUE(pressKey(window->colourSwatches[2], GDK_KEY_space));
  EXPECT_EQ(testing_env::programState().linkColours[2], 0x112233u);
  EXPECT_EQ(window->colourSwatches[2].get_accessible()->get_description(), "#112233");
  answer.reset();  // cancelled
  // A cancel leaves the stored colour unchanged. The second entry in asked shows that this call
  // started from the colour chosen before.
  EXPECT_TRUE(pressKey(window->colourSwatches[2], GDK_KEY_Return));
  EXPECT_EQ(testing_env::programState().linkColours[2], 0x112233u);
  EXPECT_EQ(asked, (std::vector<std::uint32_t>{0x0000A0, 0x112233}));
  // Keys other than Space and Return return false, so they pass on to other handlers.
  EXPECT_FALSE(pressKey(window->colourSwatches[2], GDK_KEY_a)) << "other keys pass on";
}

TEST_F(KeyboardTest, TheStyleSamplesAreOneRadioGroupThatFollowsTheFrame) {
  MainWindow& w = *window;
  // Index 0 is the text link and indices 1 to 4 are the four tiles, so styleTiles[3] is style 4.
  // checkedStyles returns every index in the checked state, and the checks expect exactly one.
  Gtk::Widget* samples[] = {&w.lbHaftung, &w.styleTiles[0], &w.styleTiles[1], &w.styleTiles[2], &w.styleTiles[3]};
  auto checkedStyles = [&] {
    std::vector<int> checked;
    for (int style = 0; style < 5; ++style) {
      EXPECT_EQ(atk_object_get_role(samples[style]->get_accessible()->gobj()),
                ATK_ROLE_RADIO_BUTTON);
      if (hasState(*samples[style], ATK_STATE_CHECKED)) checked.push_back(style);
    }
    return checked;
  };
  EXPECT_EQ(checkedStyles(), std::vector<int>{0});
  EXPECT_EQ(w.styleTiles[3].get_accessible()->get_name(), AccessibleText::langStyleGoldBadge());

  EXPECT_TRUE(pressKey(w.styleTiles[3], GDK_KEY_space));
  // Space on the gold tile highlights its sample and puts the gold badge's image into the HTML
  // code.
  EXPECT_TRUE(w.cvHighlight4.isHighlighted);
  EXPECT_NE(w.taHTML.get_buffer()->get_text().find("d_gold.gif"), std::string::npos);
  EXPECT_EQ(checkedStyles(), std::vector<int>{4});

  // The accessible "click" action chooses as well, from the main loop.
  AtkObject* textLink = w.lbHaftung.get_accessible()->gobj();
  ASSERT_TRUE(ATK_IS_ACTION(textLink));
  EXPECT_STREQ(atk_action_get_name(ATK_ACTION(textLink), 0), "click");
  // The action only queues the choice, so its effect is awaited through the main loop.
  EXPECT_TRUE(atk_action_do_action(ATK_ACTION(textLink), 0));
  EXPECT_TRUE(waitUntil([&] { return w.cvHighlight0.isHighlighted; }));
  EXPECT_EQ(checkedStyles(), std::vector<int>{0});

  // A click keeps the radio state in step too.
  w.chooseStyle(2);
  EXPECT_EQ(checkedStyles(), std::vector<int>{2});
}

TEST_F(KeyboardTest, TheCopyIconCopiesOnReturnAndTheInfoLineAppearsAsANotification) {
  // What a screen reader hears: a notification appearing, with its name.
  std::vector<std::string> appeared;
  AtkObject* info = window->infoLine.text.get_accessible()->gobj();
  // The unary + turns the capture-less lambda into a plain function pointer for G_CALLBACK. Only
  // "showing" turning on is recorded, together with the object's name at that moment. The handler
  // is disconnected at the end because the vector it writes to lives on this stack frame.
  const gulong listener = g_signal_connect(
      info, "state-change",
      G_CALLBACK(+[](AtkObject* object, const gchar* state, gboolean on, gpointer said) {
        if (on && std::string_view(state) == "showing")
          static_cast<std::vector<std::string>*>(said)->push_back(atk_object_get_name(object));
      }),
      &appeared);
  // Setting other text first means a later match proves that the copy really happened.
  Gtk::Clipboard::get()->set_text("before");
  EXPECT_EQ(window->cvClipboard.get_accessible()->get_name(),
            Language::langCopyHTMLtoClipboardHT());
  EXPECT_TRUE(pressKey(window->cvClipboard, GDK_KEY_Return));
  EXPECT_EQ(clipboardText(), window->taHTML.get_buffer()->get_text());
  EXPECT_EQ(window->infoLine.text.get_text(), Language::langLinkHTMLClipboard());
  EXPECT_EQ(atk_object_get_role(info), ATK_ROLE_NOTIFICATION);
  EXPECT_EQ(atk_object_get_role(window->infoLine.strip.get_accessible()->gobj()), ATK_ROLE_STATUSBAR);
  // The same message again is heard again; the line's clearing is not.
  EXPECT_TRUE(pressKey(window->cvClipboard, GDK_KEY_Return));
  window->infoLine.timerTick();
  EXPECT_EQ(appeared, std::vector<std::string>(2, Language::langLinkHTMLClipboard()));
  g_signal_handler_disconnect(info, listener);
}

// Ctrl+Page Down from a contact field: the focus moves into each tab's page,
// also at the page's first showing.
TEST_F(KeyboardTest, SwitchingTabsByKeyboardTakesTheFocusIntoThePage) {
  window->present();
  pumpFor(100);
  window->tfCompany.grab_focus();
  for (int page = 1; page <= 2; ++page) {
    // "change-current-page" with offset 1 is the signal Ctrl+Page Down emits; it moves one tab
    // forward, taking the tabs from 0 to 1 and then to 2.
    g_signal_emit_by_name(window->tabs.gobj(), "change-current-page", 1, nullptr);
    pumpFor(50);
    ASSERT_EQ(window->tabs.get_current_page(), page);
    Gtk::Widget* focus = window->get_focus();
    ASSERT_NE(focus, nullptr) << "page " << page;
    EXPECT_TRUE(focus->is_ancestor(*window->tabs.get_nth_page(page)))
        << "page " << page << ": the focus is on " << G_OBJECT_TYPE_NAME(focus->gobj());
  }
  // At the last page the focus must land on the first company detail, the legal form.
  EXPECT_TRUE(window->companyTab.detailField(imprint::LegalForm).has_focus())
      << "the first company detail";
}

// The page preview only shows the page: Tab passes it by, and after a click
// into it one Tab leaves it again, forward or back.
TEST_F(KeyboardTest, TabPassesThePagePreviewByAndOneTabLeavesIt) {
  window->present();
  pumpFor(100);
  window->tabs.set_current_page(1);
  // The page's view comes first, beside what the viewer shows in its place.
  ASSERT_TRUE(waitUntil([&] {
    const auto children = window->pagePreview.get_children();
    return !children.empty() && children.front() != &window->pagePreview.notice();
  }));
  EXPECT_EQ(window->pagePreview.get_accessible()->get_name(),
            AccessibleText::langDisclaimerPagePreview());
  window->tabs.grab_focus();
  // A single forward Tab from the tab strip must skip the preview and reach the first swatch.
  window->child_focus(Gtk::DIR_TAB_FORWARD);
  EXPECT_EQ(window->get_focus(), &window->colourSwatches[0]);

  Gtk::Widget& page = *window->pagePreview.get_children().front();
  // From inside the preview, Tab must go forward to the first swatch and Shift+Tab (ISO_Left_Tab)
  // back to the tab strip.
  const std::pair<guint, Gtk::Widget*> cases[] = {{GDK_KEY_Tab, &window->colourSwatches[0]},
                                                  {GDK_KEY_ISO_Left_Tab, &window->tabs}};
  for (const auto& [key, next] : cases) {
    page.grab_focus();  // as a click does
    ASSERT_TRUE(window->pagePreview.hasFocus());
    EXPECT_TRUE(pressKey(page, key));
    EXPECT_EQ(window->get_focus(), next) << gdk_keyval_name(key);
  }
}

TEST_F(KeyboardTest, EscapeClosesEveryWindowButTheMainOne) {
  struct Case {
    const char* name;
    // Each case opens its window through instance() and asks existing() whether it is still there,
    // so a window Escape only hid would fail the wait.
    std::function<Gtk::Window&()> open;
    std::function<bool()> exists;
  } cases[] = {
      {"about", []() -> Gtk::Window& { return AboutWindow::instance(testing_env::programState()); },
       [] { return AboutWindow::existing() != nullptr; }},
      {"app information", []() -> Gtk::Window& { return DescriptionWindow::instance(); },
       [] { return DescriptionWindow::existing() != nullptr; }},
      {"preferences", []() -> Gtk::Window& { return PreferencesWindow::instance(testing_env::programState()); },
       [] { return PreferencesWindow::existing() != nullptr; }},
      {"update", []() -> Gtk::Window& { return UpdateWindow::instance(testing_env::programState().update); },
       [] { return UpdateWindow::existing() != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gtk::Window& opened = c.open();
    ASSERT_TRUE(waitUntil([&] { return opened.get_mapped(); }));
    EXPECT_TRUE(pressKey(opened, GDK_KEY_Escape));
    EXPECT_TRUE(waitUntil([&] { return !c.exists(); }));
  }
  // On the main window Escape goes unhandled, and afterwards the window must still exist and be
  // visible.
  EXPECT_FALSE(pressKey(*window, GDK_KEY_Escape));
  pumpFor(50);
  EXPECT_EQ(MainWindow::existing(), window);
  EXPECT_TRUE(window->get_visible());
}

}  // namespace
