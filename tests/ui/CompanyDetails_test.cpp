// The main window's company-details tab with real widgets: its fields render
// the preview, save when left, travel with the copied HTML, and a VAT ID that
// does not look like one is said calmly.
#include <gtest/gtest.h>

#include "i18n/Language.h"
#include "imprint/Labels.h"
#include "imprint/LegalForms.h"
#include "imprint/ProviderRules.h"
#include "testing/ShownNotifications.h"
#include "testing/TestEnvironment.h"
#include "testing/WidgetRects.h"
#include "testing/WindowFixture.h"
#include "ui/settings/ReadWritePrefs.h"

using testing_env::pumpFor;
using testing_env::settingsFile;
using testing_env::settingsPath;
using testing_env::waitUntil;

namespace {

// Zero-based page index of the Company details tab, the third page checked in the first test.
constexpr int kCompanyTab = 2;

// Fixture on an active main window, switched to the company tab before each test; field and
// saysVatIdHint are shorthands the tests share.
class CompanyDetailsTest : public testing_env::ActiveMainWindowTest {
 protected:
  void SetUp() override {
    ActiveMainWindowTest::SetUp();
    // The page must be current and the loop pumped before tests move the focus or read the
    // placement of controls.
    window->tabs.set_current_page(kCompanyTab);
    pumpFor(30);
  }
  Gtk::Entry& field(imprint::CompanyDetail detail) { return window->companyTab.detailField(detail); }
  // The hint comes once the focus change is done, which a busy machine may delay.
  bool saysVatIdHint() {
    // Polls until the info line shows the unusual-VAT-ID text, and gives back waitUntil's verdict.
    return waitUntil(
        [this] { return window->infoLine.text.get_text() == Language::langVatIdUnusual(); });
  }
};

// The text of the label a screen reader names the field by.
std::string labelledBy(Gtk::Widget& field) {
  AtkObject* accessible = gtk_widget_get_accessible(field.gobj());
  // The relation set comes back with its own reference, released at the end; the accessible itself
  // is borrowed.
  AtkRelationSet* relations = atk_object_ref_relation_set(accessible);
  AtkRelation* relation =
      atk_relation_set_get_relation_by_type(relations, ATK_RELATION_LABELLED_BY);
  std::string name;
  // An empty name means no labelled-by relation or no target; only the first target's name is
  // used.
  if (relation) {
    GPtrArray* targets = atk_relation_get_target(relation);
    if (targets->len > 0) name = atk_object_get_name(ATK_OBJECT(targets->pdata[0]));
  }
  g_object_unref(relations);
  return name;
}

// The accessible name a screen reader speaks for a control named by its own caption.
std::string ownName(Gtk::Widget& control) {
  const char* name = atk_object_get_name(gtk_widget_get_accessible(control.gobj()));
  // A null name becomes the empty string, since building a std::string from a null pointer is
  // undefined.
  return name ? name : "";
}

// Checks the tab order and titles, then that every detail's control is named for screen readers,
// is mapped, can take focus and overlaps no other.
TEST_F(CompanyDetailsTest, IsTheThirdTabWithItsControlsNamedByTheirLabels) {
  Gtk::Notebook& tabs = window->tabs;
  ASSERT_EQ(tabs.get_n_pages(), 3);
  EXPECT_EQ(tabs.get_tab_label_text(*tabs.get_nth_page(0)), "Imprint");
  EXPECT_EQ(tabs.get_tab_label_text(*tabs.get_nth_page(1)), "Disclaimer");
  EXPECT_EQ(tabs.get_tab_label_text(*tabs.get_nth_page(2)), "Company details");
  EXPECT_EQ(Language::langCompanyDetails("de"), "Angaben zum Unternehmen");
  EXPECT_EQ(window->companyTab.lbCompanyDetailsHint.get_text(),
            "Fields left empty do not appear in the imprint.");
  EXPECT_TRUE(window->companyTab.lbCompanyDetailsHint.get_mapped());

  std::vector<ui::Rect> placed;
  for (std::size_t i = 0; i < imprint::kCompanyDetailCount; ++i) {
    const auto detail = imprint::CompanyDetail(i);
    Gtk::Widget& control = window->companyTab.detailControl(detail);
    SCOPED_TRACE(imprint::detailLabel(detail));
    // There are three ways of naming: the checkbox by its own caption, the legal form through its
    // combo's entry, and every other control by a label equal to detailLabel.
    if (detail == imprint::InLiquidation)
      EXPECT_EQ(ownName(control), "In liquidation");
    else if (detail == imprint::LegalForm)
      EXPECT_EQ(labelledBy(*window->companyTab.cbLegalForm.get_entry()), "Legal form");
    else
      EXPECT_EQ(labelledBy(control), imprint::detailLabel(detail));
    EXPECT_TRUE(control.get_mapped());
    // A combo box passes even when it cannot take focus itself.
    EXPECT_TRUE(control.get_can_focus() || dynamic_cast<Gtk::ComboBox*>(&control));
    // Side by side or one below the other, never on each other.
    const ui::Rect rect = window->rectOf(control);
    // Two rectangles are apart when one lies wholly above, below, left or right of the other;
    // touching edges pass, so y 10–30 against y 30–50 is fine. Each new rectangle is tested
    // against all earlier ones, so every pair is compared once.
    for (const ui::Rect& other : placed)
      EXPECT_TRUE(rect.bottom() <= other.y || other.bottom() <= rect.y || rect.right() <= other.x ||
                  other.right() <= rect.x);
    placed.push_back(rect);
  }
}

// The control a detail's help line describes: where its focus goes.
Gtk::Widget& describedControl(MainWindow& window, imprint::CompanyDetail detail) {
  // The legal form's focus and description live on its combo's entry, not on the combo box.
  if (detail == imprint::LegalForm) return *window.companyTab.cbLegalForm.get_entry();
  return window.companyTab.detailControl(detail);
}

std::string description(Gtk::Widget& control) {
  const char* text = atk_object_get_description(control.get_accessible()->gobj());
  return text ? text : "";
}

TEST_F(CompanyDetailsTest, EachDetailHasAWholeHelpLineThatDescribesItInItsNamedGroup) {
  // One frame per detail, in the order of the CompanyDetail enumeration; a new detail needs its
  // group added here at its index.
  Gtk::Frame* const groupOf[imprint::kCompanyDetailCount] = {
      &window->companyTab.gbCompany,    &window->companyTab.gbCompany,    &window->companyTab.gbCompany,    &window->companyTab.gbCompany,
      &window->companyTab.gbCompany,    &window->companyTab.gbWebsite,    &window->companyTab.gbWebsite,    &window->companyTab.gbCompany,
      &window->companyTab.gbCompany,    &window->companyTab.gbCompany,    &window->companyTab.gbCompany,    &window->companyTab.gbCompany,
      &window->companyTab.gbProfession, &window->companyTab.gbProfession, &window->companyTab.gbProfession, &window->companyTab.gbProfession,
      &window->companyTab.gbProfession, &window->companyTab.gbProfession, &window->companyTab.gbProfession, &window->companyTab.gbDisputes,
      &window->companyTab.gbDisputes,   &window->companyTab.gbCompany,    &window->companyTab.gbCompany};
  for (Gtk::Frame* group : {&window->companyTab.gbCompany, &window->companyTab.gbWebsite, &window->companyTab.gbProfession,
                            &window->companyTab.gbDisputes})
    EXPECT_EQ(ownName(*group), group->get_label()) << "a screen reader names the group";
  EXPECT_EQ(window->companyTab.gbWebsite.get_label(), "Website");
  for (std::size_t i = 0; i < imprint::kCompanyDetailCount; ++i) {
    const auto detail = imprint::CompanyDetail(i);
    SCOPED_TRACE(imprint::detailLabel(detail));
    Gtk::Label& help = window->companyTab.helpLines[i];
    Gtk::Widget& control = describedControl(*window, detail);
    EXPECT_FALSE(help.get_text().empty());
    EXPECT_TRUE(help.get_mapped());
    // Fails when Pango shortens the help text with an ellipsis, so every help line must fit whole.
    EXPECT_FALSE(pango_layout_is_ellipsized(help.get_layout()->gobj())) << help.get_text();
    EXPECT_EQ(description(control), help.get_text());
    // The control must point at its help label with a described-by relation as well as carry its
    // text as description; the set's reference is released afterwards.
    AtkRelationSet* relations = atk_object_ref_relation_set(control.get_accessible()->gobj());
    EXPECT_TRUE(atk_relation_set_contains_target(relations, ATK_RELATION_DESCRIBED_BY,
                                                 help.get_accessible()->gobj()));
    g_object_unref(relations);
    // The control must sit inside the frame that groupOf lists for its detail.
    EXPECT_TRUE(control.is_ancestor(*groupOf[i]));
  }
  EXPECT_EQ(imprint::detailHelp(imprint::RegisterNumber, "de"),
            "Steht auf dem Registerauszug, z. B. HRB 12345");
}

TEST_F(CompanyDetailsTest, TheMissingListIsANotificationThatAppearsAnewWithEachChange) {
  // The notification role is what lets a screen reader announce the list when it changes.
  EXPECT_EQ(atk_object_get_role(window->companyTab.lbMissingDetails.get_accessible()->gobj()),
            ATK_ROLE_NOTIFICATION);
  // said() returns a reference, so appeared grows as the list changes later in the test.
  testing_env::ShownNotifications shown(window->companyTab.lbMissingDetails);
  const std::vector<std::string>& appeared = shown.said();
  window->companyTab.cbLegalForm.get_entry()->set_text("GmbH");
  const std::string missing = window->companyTab.lbMissingDetails.get_text();
  EXPECT_TRUE(missing.starts_with("Still missing for a GmbH: ")) << missing;
  // Setting "Muster" takes Company off the list and changes it; "Muster GmbH" leaves the same
  // list, so it is not announced again, which makes two announcements in all.
  window->tfCompany.set_text("Muster");  // another list, said again
  window->tfCompany.set_text("Muster GmbH");  // the same list: nothing new to say
  pumpFor(20);
  ASSERT_EQ(appeared.size(), 2u);
  EXPECT_EQ(appeared[0], missing);
  EXPECT_EQ(appeared[1], window->companyTab.lbMissingDetails.get_text());
}

TEST_F(CompanyDetailsTest, TheMissingListStaysInViewWhileTheGroupsScroll) {
  window->present();
  // The "board" choice makes the DisputeBoard field sensitive, so it can take the focus.
  window->companyTab.cbDisputes.set_active_id("board");
  Gtk::Widget& page = *window->tabs.get_nth_page(kCompanyTab);
  // The list's place before any scrolling, compared with its place afterwards.
  const ui::Rect listBefore = testing_env::rectIn(window->companyTab.lbMissingDetails, *window);
  // The last field, at the foot of the groups: the groups scroll it into view.
  moveFocusTo(field(imprint::DisputeBoard));
  pumpFor(100);
  const ui::Rect shown = testing_env::rectIn(page, *window);
  const ui::Rect last = testing_env::rectIn(field(imprint::DisputeBoard), *window);
  EXPECT_TRUE(testing_env::inside(last, shown)) << "the focused field scrolled into view";
  // The field showing higher than where rectOf places it shows that the groups scrolled.
  EXPECT_LT(last.y, window->rectOf(field(imprint::DisputeBoard)).y) << "the groups scrolled";
  const ui::Rect listAfter = testing_env::rectIn(window->companyTab.lbMissingDetails, *window);
  EXPECT_EQ(listAfter.y, listBefore.y) << "the missing list stays where it was";
  EXPECT_TRUE(testing_env::inside(listAfter, shown));
  // The list sits wholly above the focused field, not over it.
  EXPECT_LT(listAfter.bottom(), last.y);
}

// Walking down the groups with the focus, each field comes into view with
// its help line; so does each walking back up.
TEST_F(CompanyDetailsTest, AFieldScrolledIntoViewBringsItsHelpLine) {
  window->present();
  window->companyTab.cbDisputes.set_active_id("board");  // the board's field takes the focus
  // What shows of the groups: the area they scroll in, below the missing list.
  Gtk::Widget* area = field(imprint::DisputeBoard).get_ancestor(GTK_TYPE_SCROLLED_WINDOW);
  ASSERT_NE(area, nullptr);
  // The order walks down the groups to DisputeBoard and then back up to Representatives, so
  // scrolling is tried in both directions.
  const imprint::CompanyDetail walked[] = {
      imprint::LegalForm,       imprint::RegisterNumber, imprint::PrivacyUrl,
      imprint::ProfessionTitle, imprint::Insurer,        imprint::DisputeBoard,
      imprint::InsuranceScope,  imprint::Chamber,        imprint::Representatives,
  };
  for (imprint::CompanyDetail detail : walked) {
    SCOPED_TRACE(imprint::detailLabel(detail));
    moveFocusTo(describedControl(*window, detail));
    // Lets the scrolling finish before the placements are read.
    pumpFor(50);
    const ui::Rect shown = testing_env::rectIn(*area, *window);
    EXPECT_TRUE(testing_env::inside(testing_env::rectIn(describedControl(*window, detail), *window),
                                    shown));
    EXPECT_TRUE(testing_env::inside(
        testing_env::rectIn(window->companyTab.helpLines[detail], *window), shown));
  }
}

// What the legal-form list shows for each row, as a screen reader reads it.
std::vector<std::string> shownLegalForms(Gtk::ComboBox& forms) {
  std::vector<std::string> shown;
  for (const Gtk::TreeRow& row : forms.get_model()->children()) {
    Glib::ustring text;
    // Column 1 of the combo's model holds the text shown for each row.
    row.get_value(1, text);
    shown.push_back(text);
  }
  return shown;
}

TEST_F(CompanyDetailsTest, TheLegalFormsShowTheirFullNamesAndATypedFormIsFound) {
  const std::vector<std::string> shown = shownLegalForms(window->companyTab.cbLegalForm);
  EXPECT_EQ(shown.front(), "GmbH – Limited liability company");
  EXPECT_NE(std::find(shown.begin(), shown.end(),
                      "Einzelunternehmen – Sole trader without register entry"),
            shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Privatperson – Private person"), shown.end());

  Gtk::Entry& form = *window->companyTab.cbLegalForm.get_entry();
  moveFocusTo(form);
  // Lowercase typing is still recognised: the help line and the missing list follow at once.
  form.set_text("gmbh");
  EXPECT_EQ(window->companyTab.helpLines[imprint::LegalForm].get_text(), "Limited liability company");
  EXPECT_TRUE(std::string(window->companyTab.lbMissingDetails.get_text()).starts_with("Still missing for a GmbH"))
      << window->companyTab.lbMissingDetails.get_text();
  moveFocusTo(field(imprint::Representatives));
  // On leaving, the text takes the list's spelling and that spelling is what gets saved.
  EXPECT_EQ(form.get_text(), "GmbH") << "the list's entry once the field is left";
  EXPECT_NE(settingsFile().find("\nimpLegalForm=GmbH\n"), std::string::npos) << settingsFile();

  // A form the list lacks keeps its typed text, and the help line says the form is unknown.
  form.set_text("Stiftung");  // a form of its own stays as typed, and is pointed out
  EXPECT_EQ(window->companyTab.helpLines[imprint::LegalForm].get_text(),
            Language::langHelpLegalFormUnknown());
}

TEST_F(CompanyDetailsTest, DetailsThatDoNotApplyAreShutAndTheHelpLinesFollowTheProfession) {
  window->tfCompany.set_text("Muster");
  field(imprint::ShareCapital).set_text("5.000 EUR");
  Gtk::Entry& form = *window->companyTab.cbLegalForm.get_entry();
  const imprint::CompanyDetail capitalDetails[] = {
      imprint::ShareCapital, imprint::ContributionsPaidIn, imprint::OutstandingContributions};
  // For a sole trader the three capital details are greyed out and their help lines and
  // descriptions say they do not apply. The typed capital stays in its field but leaves the
  // preview.
  form.set_text("Einzelunternehmen");
  for (imprint::CompanyDetail detail : capitalDetails) {
    SCOPED_TRACE(imprint::detailLabel(detail));
    EXPECT_FALSE(window->companyTab.detailControl(detail).get_sensitive());
    EXPECT_EQ(window->companyTab.helpLines[detail].get_text(), "Does not apply to a sole trader");
    EXPECT_EQ(description(window->companyTab.detailControl(detail)),
              "Does not apply to a sole trader");
  }
  EXPECT_EQ(previewText().find("5.000 EUR"), std::string::npos) << previewText();
  EXPECT_EQ(field(imprint::ShareCapital).get_text(), "5.000 EUR") << "kept, not published";

  // Whole for every form, the longest provider's name included.
  for (const imprint::LegalFormEntry& entry : imprint::legalForms()) {
    // Tries every stored form, pumping so the labels lay out again before the ellipsis check.
    form.set_text(std::string(entry.stored));
    pumpFor(10);
    for (imprint::CompanyDetail detail : capitalDetails) {
      Gtk::Label& help = window->companyTab.helpLines[detail];
      EXPECT_FALSE(pango_layout_is_ellipsized(help.get_layout()->gobj())) << help.get_text();
    }
  }
  form.set_text("GmbH");
  for (imprint::CompanyDetail detail : capitalDetails)
    EXPECT_TRUE(window->companyTab.detailControl(detail).get_sensitive());
  // Back on GmbH the capital is published again, on its own line.
  EXPECT_NE(previewText().find("\nShare capital: 5.000 EUR\n"), std::string::npos) << previewText();

  // The supervisory authority's help line names the authority of a
  // licensed profession; the insurance is offered to health professions.
  for (const char* title :
       {"Ärztin", "Zahnarzt", "Psychotherapeutin", "Apotheker", "Heilpraktikerin", "Notarin"}) {
    SCOPED_TRACE(title);
    // Each of these titles switches both help lines to the profession-specific text from
    // detailHelpFor, computed from the current details, which must differ from the generic
    // detailHelp.
    field(imprint::ProfessionTitle).set_text(title);
    const imprint::CompanyDetailTexts details = window->companyTab.detailTexts();
    for (imprint::CompanyDetail detail : {imprint::SupervisoryAuthority, imprint::Insurer}) {
      Gtk::Label& help = window->companyTab.helpLines[detail];
      EXPECT_EQ(help.get_text(), imprint::detailHelpFor(detail, details));
      EXPECT_NE(help.get_text(), imprint::detailHelp(detail));
      EXPECT_EQ(description(window->companyTab.detailControl(detail)), help.get_text());
      pumpFor(10);
      EXPECT_FALSE(pango_layout_is_ellipsized(help.get_layout()->gobj())) << help.get_text();
    }
  }
  // Clearing the title brings back the generic text.
  field(imprint::ProfessionTitle).set_text("");
  EXPECT_EQ(window->companyTab.helpLines[imprint::SupervisoryAuthority].get_text(),
            "Only if your activity needs an official licence");
}

TEST_F(CompanyDetailsTest, AStoredFormLoadsAsItWasStored) {
  // The file holds the form in lowercase, to check that loading does not change it.
  testing_env::writeFile(settingsPath(), "impCompany=Muster\nimpLegalForm=gmbh\n");
  const std::string before = settingsFile();
  ui::readPrefs(testing_env::programState());
  pumpFor(20);
  EXPECT_EQ(window->companyTab.cbLegalForm.get_entry()->get_text(), "gmbh");
  EXPECT_EQ(window->companyTab.cbRegisterType.get_active_id(), "") << "not preset from a stored form";
  EXPECT_EQ(window->companyTab.helpLines[imprint::LegalForm].get_text(), "Limited liability company");
  // The file is unchanged, so loading saves nothing back.
  EXPECT_EQ(settingsFile(), before);
}

TEST_F(CompanyDetailsTest, TypingRendersThePreviewAndLeavingEachFieldSaves) {
  window->tfCompany.set_text("Muster");
  window->companyTab.cbDisputes.set_active_id("board");  // so that the board's line shows
  std::vector<imprint::CompanyDetail> typed;
  // Leaves out the four details set by a checkbox or a combo box; only fields with a text entry
  // are typed.
  for (std::size_t i = 0; i < imprint::kCompanyDetailCount; ++i)
    if (i != imprint::InLiquidation && i != imprint::RegisterType && i != imprint::Disputes &&
        i != imprint::ContributionsPaidIn)
      typed.push_back(imprint::CompanyDetail(i));
  for (std::size_t n = 0; n < typed.size(); ++n) {
    const imprint::CompanyDetail detail = typed[n];
    // Distinct per field and with non-ASCII letters, for example "Wert 0 äß" for n = 0, so UTF-8
    // must survive the preview and the file.
    const std::string value = "Wert " + std::to_string(n) + " äß";
    SCOPED_TRACE(imprint::detailLabel(detail));
    Gtk::Entry& entry = field(detail);
    moveFocusTo(entry);
    entry.set_text(value);
    EXPECT_NE(previewText().find(value), std::string::npos) << "the preview follows at once";
    // Leaving the field saves it; (n + 1) % size wraps from the last typed field back to the
    // first.
    moveFocusTo(field(typed[(n + 1) % typed.size()]));
    // The saved record must be a whole line: the detail's preference key, "=", then the value.
    EXPECT_NE(settingsFile().find("\n" + std::string(imprint::kCompanyDetailPrefKeys[detail]) +
                                  "=" + value + "\n"),
              std::string::npos)
        << settingsFile();
    EXPECT_EQ(testing_env::programState().companyDetails[detail], value);
  }
  // The numbers follow the order of typing: Wert 0 went to Represented by, 1 to Register court and
  // 2 to Register number, 6 to the privacy notice and 7 to the legal form.
  EXPECT_NE(previewText().find("\nHosting: #HOSTER#\nRepresented by: Wert 0 äß\n"
                               "Register court: Wert 1 äß · Register number: Wert 2 äß\n"),
            std::string::npos)
      << previewText();
  EXPECT_NE(previewText().find("\nMuster Wert 7 äß\n"), std::string::npos) << "the legal form";
  EXPECT_TRUE(previewText().ends_with("Full details are given in our privacy notice: Wert 6 äß "))
      << previewText();
  // The details follow the twelve older records.
  const std::string file = settingsFile();
  // The new detail records come after the DisclaimerLink record in the file.
  EXPECT_LT(file.find("\nDisclaimerLink="), file.find("\nimpRepresentatives="));
  EXPECT_TRUE(messages.empty());
}

TEST_F(CompanyDetailsTest, AChoiceIsRenderedAndSavedAtOnce) {
  window->tfCompany.set_text("Muster");
  field(imprint::RegisterNumber).set_text("HRB 12345");
  // Row 0 of the legal-form list is GmbH, as the previous test's first shown row confirms.
  window->companyTab.cbLegalForm.set_active(0);  // GmbH, picked from the list
  window->companyTab.cbInLiquidation.set_active(true);
  window->companyTab.cbRegisterType.set_active_id("Handelsregister");
  window->companyTab.cbDisputes.set_active_id("none");
  // The file is read straight after the choices, with no focus change, so each choice must already
  // be saved.
  const std::string file = settingsFile();
  for (const char* record : {"\nimpLegalForm=GmbH\n", "\nimpInLiquidation=1\n",
                             "\nimpRegisterType=Handelsregister\n", "\nimpDisputes=none\n"})
    EXPECT_NE(file.find(record), std::string::npos) << record << " in " << file;
  const std::string preview = previewText();
  EXPECT_NE(preview.find("\nMuster GmbH in liquidation\n"), std::string::npos) << preview;
  EXPECT_NE(preview.find("\nCommercial register: HRB 12345\n"), std::string::npos) << preview;
  EXPECT_NE(preview.find("\nWe are neither willing nor obliged"), std::string::npos) << preview;
  // "none" greys out the board's field and "board" makes it sensitive again.
  EXPECT_FALSE(field(imprint::DisputeBoard).get_sensitive()) << "no board to name";
  window->companyTab.cbDisputes.set_active_id("board");
  EXPECT_TRUE(field(imprint::DisputeBoard).get_sensitive());
}

TEST_F(CompanyDetailsTest, TheMissingListFollowsTypingAndTheCopyRepeatsIt) {
  const std::string allGiven =
      "For a GmbH, every mandatory detail is given. Recommended: Privacy notice address.";
  // With nothing filled in, the list names only the provider's basic details.
  EXPECT_EQ(window->companyTab.lbMissingDetails.get_text(),
            "Still missing for the provider: First name, Last name, Street, ZIP, City, "
            "Contact e-mail");
  window->tfEmail.set_text("info@example.com");  // the e-mail field renders only when checked
  window->companyTab.cbLegalForm.get_entry()->set_text("GmbH");
  // The GmbH form replaces the first and last name with Company and adds the register details and
  // Represented by.
  EXPECT_EQ(window->companyTab.lbMissingDetails.get_text(),
            "Still missing for a GmbH: Company, Street, ZIP, City, Represented by, "
            "Register court, Register number")
      << "the register comes with the form";
  window->tfStreet.set_text("Musterweg 1");
  window->tfZIP.set_text("12345");
  window->tfCity.set_text("Musterstadt");
  window->tfCompany.set_text("Muster");
  field(imprint::Representatives).set_text("Erika Mustermann");
  window->companyTab.cbRegisterType.set_active_id("Handelsregister");
  field(imprint::RegisterCourt).set_text("Amtsgericht Berlin");
  EXPECT_EQ(window->companyTab.lbMissingDetails.get_text(), "Still missing for a GmbH: Register number");

  // Going back to the Imprint tab copies the HTML; the info line then repeats the missing list in
  // lowercase after "; ".
  window->tabs.set_current_page(0);
  EXPECT_TRUE(std::string(window->infoLine.text.get_text())
                  .ends_with("; still missing for a GmbH: Register number"))
      << window->infoLine.text.get_text();
  window->tabs.set_current_page(kCompanyTab);

  field(imprint::RegisterNumber).set_text("HRB 12345");
  // All mandatory details are given now; only the privacy notice's address is left as a
  // recommendation.
  EXPECT_EQ(window->companyTab.lbMissingDetails.get_text(), allGiven);
  window->tabs.set_current_page(0);
  EXPECT_EQ(window->infoLine.text.get_text(), "HTML copied; for a GmbH, every mandatory detail is given");
  window->tabs.set_current_page(kCompanyTab);
  // The privacy notice's address is recommended, not demanded.
  field(imprint::PrivacyUrl).set_text("https://example.com/datenschutz");
  EXPECT_EQ(window->companyTab.lbMissingDetails.get_text(),
            "For a GmbH, every mandatory detail is given.");
  // A stated capital asks whether every cash contribution is paid in, and
  // the answer "no" asks for the outstanding total.
  field(imprint::ShareCapital).set_text("25.000 EUR");
  EXPECT_EQ(window->companyTab.lbMissingDetails.get_text(),
            "Still missing for a GmbH: Every cash contribution paid in?");
  window->companyTab.cbContributionsPaidIn.set_active_id("outstanding");
  EXPECT_EQ(window->companyTab.lbMissingDetails.get_text(),
            "Still missing for a GmbH: Contributions not yet paid in (total)");
  EXPECT_NE(settingsFile().find("\nimpContributionsPaidIn=outstanding\n"), std::string::npos)
      << "a choice is saved at once";
  window->companyTab.cbContributionsPaidIn.set_active_id("all");
  // Choosing "all" greys out the outstanding total, and it leaves the list.
  EXPECT_FALSE(field(imprint::OutstandingContributions).get_sensitive()) << "nothing outstanding";
  EXPECT_EQ(window->companyTab.lbMissingDetails.get_text(),
            "For a GmbH, every mandatory detail is given.");
  // A regulated profession brings its own duties.
  field(imprint::ProfessionTitle).set_text("Steuerberater");
  // The title brings its own list, led by the regulated-profession wording.
  EXPECT_TRUE(std::string(window->companyTab.lbMissingDetails.get_text())
                  .starts_with("Still missing for a regulated profession: "))
      << window->companyTab.lbMissingDetails.get_text();
}

TEST_F(CompanyDetailsTest, AnUnusualBusinessIdIsSaidAndKeptAsTyped) {
  Gtk::Entry& businessId = field(imprint::BusinessId);
  moveFocusTo(businessId);
  // "DE123" draws the business-ID hint on leaving, but the text is still saved as typed.
  businessId.set_text("DE123");
  moveFocusTo(field(imprint::SupervisoryAuthority));
  EXPECT_TRUE(waitUntil(
      [this] { return window->infoLine.text.get_text() == Language::langBusinessIdUnusual(); }));
  EXPECT_NE(settingsFile().find("\nimpBusinessId=DE123\n"), std::string::npos);
  window->infoLine.text.set_text("");
  moveFocusTo(businessId);
  // Text in this longer form draws no hint; 100 ms of pumping gives a wrong hint time to show
  // before the info line is checked to be empty.
  businessId.set_text("DE123456789-00001");
  moveFocusTo(field(imprint::SupervisoryAuthority));
  pumpFor(100);
  EXPECT_EQ(window->infoLine.text.get_text(), "");
}

TEST_F(CompanyDetailsTest, LanguageSwitchAndTabReturnCopyThemAlong) {
  field(imprint::Representatives).set_text("<b>Erika</b> Mustermann");
  field(imprint::RegisterNumber).set_text("HRB 12345");
  // After clicking segment 0 the copied HTML reads in German, and the markup typed in Represented
  // by goes into it unchanged.
  window->languageSwitch.segment(0).clicked();
  std::string html = clipboardText();
  // With every contact field empty the details follow the address block.
  EXPECT_NE(html.find("<br>\t<br>Vertreten durch: <b>Erika</b> Mustermann<br>"
                      "Registernummer: HRB 12345<br><br><br>Datenschutz"),
            std::string::npos)
      << html;

  field(imprint::RegisterNumber).set_text("");
  // Overwriting the clipboard first proves that returning to the tab copies anew; the emptied
  // register number drops its line.
  Gtk::Clipboard::get()->set_text("something else");
  window->tabs.set_current_page(0);
  html = clipboardText();
  EXPECT_NE(html.find("<br>Vertreten durch: <b>Erika</b> Mustermann<br><br><br>Datenschutz"),
            std::string::npos)
      << html;
  EXPECT_TRUE(std::string(window->infoLine.text.get_text())
                  .starts_with("HTML copied; still missing for the provider: "))
      << window->infoLine.text.get_text();
}

TEST_F(CompanyDetailsTest, AnUnusualVatIdIsSaidInTheInfoLineAndKeptAsTyped) {
  Gtk::Entry& vatId = field(imprint::VatId);
  moveFocusTo(vatId);
  // "DE 12345" draws the hint only in the info line: no message is shown, the focus moves on, and
  // the text is kept and saved as typed.
  vatId.set_text("DE 12345");
  moveFocusTo(field(imprint::SupervisoryAuthority));
  EXPECT_TRUE(saysVatIdHint());
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(field(imprint::SupervisoryAuthority).has_focus()) << "the focus moves on";
  EXPECT_EQ(vatId.get_text(), "DE 12345");
  EXPECT_NE(settingsFile().find("\nimpVatId=DE 12345\n"), std::string::npos);

  // Leaving it by going back to the Imprint tab: the hint outlasts the copy message.
  moveFocusTo(vatId);
  // Leaving through a tab switch also gives the hint, which must still be there after the copy
  // message, while the copied HTML carries the typed ID.
  vatId.set_text("DE1234567890");
  window->tabs.set_current_page(0);
  EXPECT_TRUE(saysVatIdHint());
  EXPECT_NE(clipboardText().find("DE1234567890"), std::string::npos);
  window->tabs.set_current_page(kCompanyTab);

  // Neither a spaced nine-digit ID nor an empty field draws a hint; clearing the info line first
  // keeps an earlier hint from passing the check.
  for (const char* text : {"DE 123 456 789", ""}) {
    window->infoLine.text.set_text("");
    moveFocusTo(vatId);
    vatId.set_text(text);
    moveFocusTo(field(imprint::Responsible));
    pumpFor(100);
    EXPECT_EQ(window->infoLine.text.get_text(), "") << text;
  }
}

TEST_F(CompanyDetailsTest, StoredDetailsFillTheFields) {
  // The file mixes company and disclaimer records, a leading space, a form and a register the
  // lists do not offer, and no Represented by record.
  testing_env::writeFile(settingsPath(),
                         "impCompany=Muster GmbH\nDisclaimerLink=x\nimpVatId=DE123456789\n"
                         "impResponsible= Erika, Weg 1\nimpLegalForm=Stiftung\n"
                         "impInLiquidation=1\nimpRegisterType=Stiftungsregister\n"
                         "impDisputes=board\n");
  ui::readPrefs(testing_env::programState());
  EXPECT_EQ(field(imprint::VatId).get_text(), "DE123456789");
  // The leading space is kept, and the missing Represented by record loads as an empty field.
  EXPECT_EQ(field(imprint::Responsible).get_text(), " Erika, Weg 1");
  EXPECT_EQ(field(imprint::Representatives).get_text(), "");
  EXPECT_EQ(window->companyTab.cbLegalForm.get_entry()->get_text(), "Stiftung");
  EXPECT_TRUE(window->companyTab.cbInLiquidation.get_active());
  EXPECT_EQ(window->companyTab.cbDisputes.get_active_id(), "board");
  EXPECT_EQ(window->tfCompany.get_text(), "Muster GmbH");

  // A register this version does not offer is kept, shown and saved back.
  EXPECT_EQ(window->companyTab.cbRegisterType.get_active_id(), "Stiftungsregister");
  // Writing back must keep the unoffered register and form exactly as they were read.
  ui::writePrefs(testing_env::programState());
  EXPECT_NE(settingsFile().find("\nimpRegisterType=Stiftungsregister\n"), std::string::npos);
  EXPECT_NE(settingsFile().find("\nimpLegalForm=Stiftung\n"), std::string::npos);
}

TEST_F(CompanyDetailsTest, ClosingTheWindowSavesTheDetailBeingEdited) {
  moveFocusTo(field(imprint::RegisterCourt));
  field(imprint::RegisterCourt).set_text("Amtsgericht Köln");
  // Hiding the window with the focus still in the field must save the text that was being typed.
  window->hide();
  pumpFor(20);
  EXPECT_NE(settingsFile().find("\nimpRegisterCourt=Amtsgericht Köln\n"), std::string::npos);
}

}  // namespace
