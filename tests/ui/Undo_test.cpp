// Undo and Redo in the program's text fields and text areas, by the keys
// and by the Edit menu, with the fields' handlers running as for typing.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/TestEnvironment.h"
#include "testing/UserInput.h"
#include "testing/WindowFixture.h"
#include "ui/controls/FieldHistory.h"
#include "ui/menus/MainMenuBar.h"
#include "ui/windows/PreferencesWindow.h"

using testing_env::pumpFor;
using testing_env::queueKeystroke;
using testing_env::settingsFile;
using testing_env::waitUntil;

namespace {

// Every text field and text area under the widget.
void collectFields(Gtk::Widget& widget, std::vector<Gtk::Widget*>& out) {
  auto* area = dynamic_cast<Gtk::TextView*>(&widget);
  if (dynamic_cast<Gtk::Entry*>(&widget) || (area && area->get_editable())) out.push_back(&widget);
  if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
    for (Gtk::Widget* child : container->get_children()) collectFields(*child, out);
}

std::string textOf(Gtk::Widget& field) {
  if (auto* entry = dynamic_cast<Gtk::Entry*>(&field)) return entry->get_text();
  return dynamic_cast<Gtk::TextView&>(field).get_buffer()->get_text();
}

class UndoTest : public testing_env::ActiveMainWindowTest {
 protected:
  // Keys as the keyboard sends them, into the window's focused control.
  void keys(Gtk::Window& to, const std::string& text) {
    for (gunichar c : Glib::ustring(text)) queueKeystroke(to, gdk_unicode_to_keyval(c));
    settle();
  }
  void chord(Gtk::Window& to, guint key, guint modifiers) {
    queueKeystroke(to, key, modifiers);
    settle();
  }
  void undoKey(Gtk::Window& to) { chord(to, GDK_KEY_z, GDK_CONTROL_MASK); }
  static void settle() {
    while (gtk_events_pending()) gtk_main_iteration();
    pumpFor(20);
  }
  std::string previewText() const { return window->taPreview.get_buffer()->get_text(); }
  MainMenuBar& bar = MainMenuBar::instance();
};

// What the new user tried: a name typed, then replaced by a paste of
// a whole imprint; Ctrl+Z brings the name back, and the imprint follows.
TEST_F(UndoTest, CtrlZInTheCompanyFieldTakesBackWhatWasTypedAndTheImprintFollows) {
  Gtk::Entry& company = window->tfCompany;
  moveFocusTo(company);
  keys(*window, "Acme Bau");
  ASSERT_EQ(company.get_text(), "Acme Bau");
  ASSERT_NE(previewText().find("\nAcme Bau\n"), std::string::npos) << previewText();

  undoKey(*window);
  EXPECT_EQ(company.get_text(), "Acme ") << "one step per word";
  EXPECT_EQ(previewText().find("Acme Bau"), std::string::npos) << previewText();
  EXPECT_NE(previewText().find("\nAcme"), std::string::npos) << previewText();
  chord(*window, GDK_KEY_z, GDK_CONTROL_MASK | GDK_SHIFT_MASK);
  EXPECT_EQ(company.get_text(), "Acme Bau") << "Ctrl+Shift+Z redoes";
  undoKey(*window);
  chord(*window, GDK_KEY_y, GDK_CONTROL_MASK);
  EXPECT_EQ(company.get_text(), "Acme Bau") << "Ctrl+Y redoes";

  // A paste over the whole name is one step.
  Gtk::Clipboard::get()->set_text("Impressum Angaben gemäß § 5 DDG Musterfirma");
  company.select_region(0, -1);
  chord(*window, GDK_KEY_v, GDK_CONTROL_MASK);
  ASSERT_TRUE(waitUntil([&] { return company.get_text() != "Acme Bau"; }));
  undoKey(*window);
  EXPECT_EQ(company.get_text(), "Acme Bau");
  EXPECT_NE(previewText().find("\nAcme Bau\n"), std::string::npos) << previewText();

  // Leaving the field saves what the undo left, as after typing.
  undoKey(*window);
  moveFocusTo(window->tfCity);
  EXPECT_EQ(testing_env::programState().record[0], "Acme ");
  EXPECT_NE(settingsFile().find("impCompany=Acme \n"), std::string::npos) << settingsFile();
}

// Edit → Undo and Redo are enabled exactly when the focused field has
// something to take back or make again, and act on that field.
TEST_F(UndoTest, TheEditMenuFollowsTheFocusedFieldsHistory) {
  window->tabs.set_current_page(2);
  pumpFor(100);
  const std::pair<const char*, Gtk::Widget*> fields[] = {
      {"company", &window->tfCompany},
      {"hosting", &window->tfHosting},
      {"register court", &window->companyTab.detailField(imprint::CompanyDetail::RegisterCourt)},
      {"preview", &window->taPreview},
  };
  for (const auto& [name, field] : fields) {
    SCOPED_TRACE(name);
    if (field == &window->taPreview) {
      window->tabs.set_current_page(0);
      pumpFor(50);
    }
    moveFocusTo(*field);
    const std::string before = textOf(*field);
    bar.updateEditItems();
    EXPECT_FALSE(bar.item("EditUndo")->get_sensitive()) << "nothing typed yet";
    EXPECT_FALSE(bar.item("EditRedo")->get_sensitive());

    if (auto* area = dynamic_cast<Gtk::TextView*>(field))
      area->get_buffer()->place_cursor(area->get_buffer()->end());
    keys(*window, "xy");
    ASSERT_NE(textOf(*field), before);
    bar.updateEditItems();
    EXPECT_TRUE(bar.item("EditUndo")->get_sensitive());
    EXPECT_FALSE(bar.item("EditRedo")->get_sensitive());

    bar.item("EditUndo")->activate();
    EXPECT_EQ(textOf(*field), before);
    bar.updateEditItems();
    EXPECT_FALSE(bar.item("EditUndo")->get_sensitive());
    EXPECT_TRUE(bar.item("EditRedo")->get_sensitive());
    bar.item("EditRedo")->activate();
    EXPECT_EQ(textOf(*field), before + "xy");
  }
}

// The preview keeps what was typed into it until the imprint is rendered
// anew, which replaces its text and what could be undone there.
TEST_F(UndoTest, ThePreviewUndoesItsOwnTypingUntilItIsRenderedAgain) {
  auto buffer = window->taPreview.get_buffer();
  moveFocusTo(window->taPreview);
  buffer->place_cursor(buffer->end());
  const std::string rendered = previewText();
  keys(*window, " Fin");
  ASSERT_EQ(previewText(), rendered + " Fin");
  undoKey(*window);
  EXPECT_EQ(previewText(), rendered + " ");
  undoKey(*window);
  EXPECT_EQ(previewText(), rendered);

  keys(*window, "typed");
  moveFocusTo(window->tfCity);
  keys(*window, "K");
  moveFocusTo(window->taPreview);
  EXPECT_EQ(ui::editHistoryOf(&window->taPreview)->canUndo(), false);
  const std::string again = previewText();
  undoKey(*window);
  EXPECT_EQ(previewText(), again);
}

// Every text field of the program keeps a history: the contact fields, the
// Company details and Disclaimer tabs' fields and the preferences' address,
// whose undo saves as its typing does.
TEST_F(UndoTest, EveryTextFieldKeepsAHistory) {
  std::vector<Gtk::Widget*> fields;
  collectFields(*window, fields);
  EXPECT_GE(fields.size(), 11u + 1u + 2u + 1u);  // contact fields, preview, disclaimer, company
  for (Gtk::Widget* field : fields)
    EXPECT_NE(ui::editHistoryOf(field), nullptr) << G_OBJECT_TYPE_NAME(field->gobj());
  for (Gtk::Widget* field :
       std::initializer_list<Gtk::Widget*>{&window->tfURL, &window->iFramename, &window->taHTML})
    EXPECT_NE(std::find(fields.begin(), fields.end(), field), fields.end());

  PreferencesWindow& settings = PreferencesWindow::instance(testing_env::programState());
  ASSERT_TRUE(waitUntil([&] { return settings.get_mapped(); }));
  const std::string stored = testing_env::programState().disclaimerLink;
  settings.tfURL.grab_focus();
  settings.tfURL.set_position(-1);
  keys(settings, "/x");
  ASSERT_EQ(testing_env::programState().disclaimerLink, stored + "/x");
  undoKey(settings);
  EXPECT_EQ(settings.tfURL.get_text(), stored);
  EXPECT_EQ(testing_env::programState().disclaimerLink, stored);
  EXPECT_NE(settingsFile().find("DisclaimerLink=" + stored + "\n"), std::string::npos);
  settings.close();
}

}  // namespace
