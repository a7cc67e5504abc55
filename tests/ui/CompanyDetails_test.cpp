// The main window's company-details tab with real widgets: its fields render
// the preview, save when left, travel with the copied HTML, and a VAT ID that
// does not look like one is said calmly.
#include <gtest/gtest.h>

#include "i18n/Language.h"
#include "imprint/Module1.h"
#include "testing/TestEnvironment.h"
#include "testing/WindowFixture.h"
#include "ui/ReadWritePrefs.h"

using testing_env::pumpFor;
using testing_env::settingsFile;
using testing_env::settingsPath;
using testing_env::waitUntil;

namespace {

constexpr int kCompanyTab = 2;

class CompanyDetailsTest : public testing_env::ActiveMainWindowTest {
 protected:
  void SetUp() override {
    ActiveMainWindowTest::SetUp();
    window->TabPanel1.set_current_page(kCompanyTab);
    pumpFor(30);
  }
  Gtk::Entry& field(imprint::CompanyDetail detail) { return window->companyDetailField(detail); }
  // The hint comes once the focus change is done, which a busy machine may delay.
  bool saysVatIdHint() {
    return waitUntil(
        [this] { return window->InfoLine.get_text() == Language::langVatIdUnusual(); });
  }
};

// The text of the label a screen reader names the field by.
std::string labelledBy(Gtk::Widget& field) {
  AtkObject* accessible = gtk_widget_get_accessible(field.gobj());
  AtkRelationSet* relations = atk_object_ref_relation_set(accessible);
  AtkRelation* relation =
      atk_relation_set_get_relation_by_type(relations, ATK_RELATION_LABELLED_BY);
  std::string name;
  if (relation) {
    GPtrArray* targets = atk_relation_get_target(relation);
    if (targets->len > 0) name = atk_object_get_name(ATK_OBJECT(targets->pdata[0]));
  }
  g_object_unref(relations);
  return name;
}

TEST_F(CompanyDetailsTest, IsTheThirdTabWithItsFieldsNamedByTheirLabels) {
  Gtk::Notebook& tabs = window->TabPanel1;
  ASSERT_EQ(tabs.get_n_pages(), 3);
  EXPECT_EQ(tabs.get_tab_label_text(*tabs.get_nth_page(0)), "Imprint");
  EXPECT_EQ(tabs.get_tab_label_text(*tabs.get_nth_page(1)), "Disclaimer");
  EXPECT_EQ(tabs.get_tab_label_text(*tabs.get_nth_page(2)), "Company details");
  EXPECT_EQ(Language::langCompanyDetails("de"), "Angaben zum Unternehmen");
  EXPECT_EQ(window->lbCompanyDetailsHint.get_text(),
            "Fields left empty do not appear in the imprint.");
  EXPECT_TRUE(window->lbCompanyDetailsHint.get_mapped());

  const std::string names[] = {
      "Represented by", "Register court",        "Register number",
      "VAT ID",         "Supervisory authority", "Responsible for content under § 18 (2) MStV",
      "Privacy notice address"};
  int previousBottom = 0;
  for (std::size_t i = 0; i < imprint::kCompanyDetailCount; ++i) {
    Gtk::Entry& entry = window->companyDetailField(i);
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(labelledBy(entry), names[i]);
    EXPECT_TRUE(entry.get_mapped());
    EXPECT_TRUE(entry.get_can_focus());
    // Down the tab in their order, none covering the next one's label.
    const ui::Rect rect = window->rectOf(entry);
    EXPECT_GT(rect.y, previousBottom);
    previousBottom = rect.bottom();
  }
  EXPECT_LE(previousBottom, window->rectOf(window->InfoLine).y);
}

TEST_F(CompanyDetailsTest, TypingRendersThePreviewAndLeavingEachFieldSaves) {
  const std::string values[] = {"Erika Mustermann", "Amtsgericht Berlin", "HRB 12345",
                                "DE123456789",      "Landratsamt",        "Max Muster, Weg 1",
                                "https://muster.de/datenschutz"};
  for (std::size_t i = 0; i < imprint::kCompanyDetailCount; ++i) {
    SCOPED_TRACE(i);
    Gtk::Entry& entry = window->companyDetailField(i);
    moveFocusTo(entry);
    entry.set_text(values[i]);
    EXPECT_NE(previewText().find(values[i]), std::string::npos) << "the preview follows at once";
    moveFocusTo(window->companyDetailField((i + 1) % imprint::kCompanyDetailCount));
    EXPECT_NE(settingsFile().find("\n" + std::string(imprint::kCompanyDetailPrefKeys[i]) + "=" +
                                  values[i] + "\n"),
              std::string::npos)
        << settingsFile();
    EXPECT_EQ(Module1::companyDetails[i], values[i]);
  }
  EXPECT_NE(previewText().find("\nHosting: #HOSTER#\nRepresented by: Erika Mustermann\n"
                               "Register court: Amtsgericht Berlin · Register number: HRB 12345\n"),
            std::string::npos)
      << previewText();
  EXPECT_TRUE(previewText().ends_with(
      "Full details are given in our privacy notice: https://muster.de/datenschutz "))
      << previewText();
  // The details follow the twelve older records.
  const std::string file = settingsFile();
  EXPECT_LT(file.find("\nDisclaimerLink="), file.find("\nimpRepresentatives="));
  EXPECT_TRUE(messages.empty());
}

TEST_F(CompanyDetailsTest, LanguageSwitchAndTabReturnCopyThemAlong) {
  field(imprint::Representatives).set_text("<b>Erika</b> Mustermann");
  field(imprint::RegisterNumber).set_text("HRB 12345");
  window->SegmentedControl1.segment(0).clicked();
  std::string html = clipboardText();
  // With every contact field empty the details follow the address block.
  EXPECT_NE(html.find("<br>\t<br>Vertreten durch: <b>Erika</b> Mustermann<br>"
                      "Registernummer: HRB 12345<br><br><br>Datenschutz"),
            std::string::npos)
      << html;

  field(imprint::RegisterNumber).set_text("");
  Gtk::Clipboard::get()->set_text("something else");
  window->TabPanel1.set_current_page(0);
  html = clipboardText();
  EXPECT_NE(html.find("<br>Vertreten durch: <b>Erika</b> Mustermann<br><br><br>Datenschutz"),
            std::string::npos)
      << html;
  EXPECT_TRUE(std::string(window->InfoLine.get_text()).starts_with(
      "HTML copied; not filled in: "));
}

TEST_F(CompanyDetailsTest, AnUnusualVatIdIsSaidInTheInfoLineAndKeptAsTyped) {
  Gtk::Entry& vatId = field(imprint::VatId);
  moveFocusTo(vatId);
  vatId.set_text("DE 12345");
  moveFocusTo(field(imprint::SupervisoryAuthority));
  EXPECT_TRUE(saysVatIdHint());
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(field(imprint::SupervisoryAuthority).has_focus()) << "the focus moves on";
  EXPECT_EQ(vatId.get_text(), "DE 12345");
  EXPECT_NE(settingsFile().find("\nimpVatId=DE 12345\n"), std::string::npos);

  // Leaving it by going back to the Imprint tab: the hint outlasts the copy message.
  moveFocusTo(vatId);
  vatId.set_text("DE1234567890");
  window->TabPanel1.set_current_page(0);
  EXPECT_TRUE(saysVatIdHint());
  EXPECT_NE(clipboardText().find("DE1234567890"), std::string::npos);
  window->TabPanel1.set_current_page(kCompanyTab);

  for (const char* text : {"DE 123 456 789", ""}) {
    window->InfoLine.set_text("");
    moveFocusTo(vatId);
    vatId.set_text(text);
    moveFocusTo(field(imprint::Responsible));
    pumpFor(100);
    EXPECT_EQ(window->InfoLine.get_text(), "") << text;
  }
}

TEST_F(CompanyDetailsTest, StoredDetailsFillTheFields) {
  testing_env::writeFile(settingsPath(),
                         "impCompany=Muster GmbH\nDisclaimerLink=x\nimpVatId=DE123456789\n"
                         "impResponsible= Erika, Weg 1\n");
  Module1::readPrefs();
  EXPECT_EQ(field(imprint::VatId).get_text(), "DE123456789");
  EXPECT_EQ(field(imprint::Responsible).get_text(), " Erika, Weg 1");
  EXPECT_EQ(field(imprint::Representatives).get_text(), "");

  EXPECT_EQ(window->tfCompany.get_text(), "Muster GmbH");
}

TEST_F(CompanyDetailsTest, ClosingTheWindowSavesTheDetailBeingEdited) {
  moveFocusTo(field(imprint::RegisterCourt));
  field(imprint::RegisterCourt).set_text("Amtsgericht Köln");
  window->hide();
  pumpFor(20);
  EXPECT_NE(settingsFile().find("\nimpRegisterCourt=Amtsgericht Köln\n"), std::string::npos);
}

}  // namespace
