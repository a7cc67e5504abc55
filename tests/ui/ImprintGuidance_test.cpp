// What the Imprint tab tells a new user with real widgets: what the law
// still asks for (the Company details tab's list, in view while the page
// scrolls, spoken as it changes), which fields it demands (marked, and
// "required" for a screen reader), help lines under the fields that keep
// their text while one types, an unknown legal form pointed out, and an
// address no program opens said in the info line.
#include <atk/atk.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "i18n/Language.h"
#include "imprint/ImprintRecord.h"
#include "testing/ShownNotifications.h"
#include "testing/WidgetRects.h"
#include "testing/WindowFixture.h"
#include "ui/controls/RequiredMark.h"

using testing_env::pumpFor;
using testing_env::waitUntil;

namespace {

class ImprintGuidanceTest : public testing_env::ActiveMainWindowTest {
 protected:
  // The window's contact field for an imprint field, named as a reader finds it.
  Gtk::Entry& contactField(std::size_t field) {
    Gtk::Entry* const fields[imprint::kFieldCount] = {
        &window->tfCompany, &window->tfFirstName,  &window->tfLastName, &window->tfStreet,
        &window->tfZIP,     &window->tfCity,       &window->tfCountry,  &window->tfPhone,
        &window->tfEmail,   &window->tfConsulting, &window->tfHosting};
    return *fields[field];
  }
  std::set<imprint::Field> markedFields() {
    std::set<imprint::Field> marked;
    for (std::size_t i = 0; i < imprint::kFieldCount; ++i) {
      const auto field = imprint::Field(i);
      Gtk::Entry& entry = contactField(i);
      const bool required = stateRequired(entry);
      EXPECT_EQ(required, ui::isMarkedRequired(entry)) << i;
      if (required) marked.insert(field);
    }
    return marked;
  }
  static bool stateRequired(Gtk::Widget& control) {
    AtkStateSet* states = atk_object_ref_state_set(control.get_accessible()->gobj());
    const bool required = atk_state_set_contains_state(states, ATK_STATE_REQUIRED);
    g_object_unref(states);
    return required;
  }
};

std::string description(Gtk::Widget& control) {
  const char* text = atk_object_get_description(control.get_accessible()->gobj());
  return text ? text : "";
}

TEST_F(ImprintGuidanceTest, TheImprintTabShowsTheCompanyTabsMissingListAndSpeaksItsChanges) {
  Gtk::Label& list = window->lbImprintMissing;
  EXPECT_TRUE(list.get_mapped());
  EXPECT_EQ(atk_object_get_role(list.get_accessible()->gobj()), ATK_ROLE_NOTIFICATION);
  EXPECT_EQ(list.get_text(), window->companyTab.lbMissingDetails.get_text());
  EXPECT_TRUE(std::string(list.get_text()).starts_with("Still missing for the provider: "))
      << list.get_text();

  testing_env::ShownNotifications shown(list);
  window->tfCompany.set_text("Muster GmbH");
  const std::string forGmbH = list.get_text();
  EXPECT_TRUE(forGmbH.starts_with("Still missing for a GmbH: ")) << forGmbH;
  window->tfStreet.set_text("Hauptstr");
  const std::string withStreet = list.get_text();
  EXPECT_EQ(withStreet.find("Street"), std::string::npos) << withStreet;
  window->tfStreet.set_text("Hauptstr. 1");  // the same list: nothing new to say
  // A detail changes it too: the form chooses its register.
  window->companyTab.cbLegalForm.get_entry()->set_text("GmbH");
  pumpFor(20);
  EXPECT_EQ(list.get_text(), window->companyTab.lbMissingDetails.get_text());
  ASSERT_EQ(shown.said().size(), 3u);
  EXPECT_EQ(shown.said()[0], forGmbH);
  EXPECT_EQ(shown.said()[1], withStreet);
  EXPECT_EQ(shown.said()[2], list.get_text());
  EXPECT_NE(shown.said()[2], withStreet);

  // Everything given: the list says so.
  for (auto [field, text] : {std::pair{&window->tfZIP, "50667"}, {&window->tfCity, "Köln"},
                             {&window->tfEmail, "info@muster.de"}})
    field->set_text(text);
  window->companyTab.detailField(imprint::Representatives).set_text("Anna Müller");
  window->companyTab.detailField(imprint::RegisterCourt).set_text("Amtsgericht Köln");
  window->companyTab.detailField(imprint::RegisterNumber).set_text("HRB 1");
  pumpFor(20);
  EXPECT_EQ(list.get_text(), window->companyTab.lbMissingDetails.get_text());
  EXPECT_EQ(std::string(list.get_text()).find("missing"), std::string::npos) << list.get_text();
}

TEST_F(ImprintGuidanceTest, TheMissingListStandsAboveTheScrollingFields) {
  // The page scrolls its rows in a window too low for them; the list stands
  // above that, at the top of the tab, so it never scrolls out of view.
  Gtk::Widget& page = *window->tabs.get_nth_page(0);
  EXPECT_EQ(window->lbImprintMissing.get_ancestor(GTK_TYPE_SCROLLED_WINDOW), nullptr);
  Gtk::Widget* scrolling = window->tfCompany.get_ancestor(GTK_TYPE_SCROLLED_WINDOW);
  ASSERT_NE(scrolling, nullptr);
  EXPECT_TRUE(scrolling->is_ancestor(page));
  const ui::Rect list = testing_env::rectIn(window->lbImprintMissing, *window);
  const ui::Rect shown = testing_env::rectIn(page, *window);
  EXPECT_TRUE(testing_env::inside(list, shown));
  EXPECT_LE(list.bottom(), testing_env::rectIn(*scrolling, *window).y);
  EXPECT_LE(list.bottom(), testing_env::rectIn(window->lbCompany, *window).y);
}

TEST_F(ImprintGuidanceTest, TheFieldsTheLawDemandsAreMarkedForTheKindOfProvider) {
  using imprint::Field;
  const std::set<Field> address{imprint::Street, imprint::ZIP, imprint::City, imprint::Email};
  auto with = [&address](std::initializer_list<Field> more) {
    std::set<Field> fields = address;
    fields.insert(more);
    return fields;
  };
  struct Case {
    const char* company;
    const char* legalForm;
    std::set<Field> marked;
  };
  const Case cases[] = {
      {"", "", with({imprint::FirstName, imprint::LastName})},  // a person
      {"Muster GmbH", "", with({imprint::Company})},            // the name says the form
      {"Muster", "GmbH", with({imprint::Company})},
      {"Muster", "e. K.", with({imprint::Company, imprint::FirstName, imprint::LastName})},
      {"Muster", "", with({imprint::Company})},  // a company of no known form
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.company) + " / " + c.legalForm);
    window->companyTab.cbLegalForm.get_entry()->set_text(c.legalForm);
    window->tfCompany.set_text(c.company);
    pumpFor(10);
    EXPECT_EQ(markedFields(), c.marked);
    for (std::size_t i = 0; i < imprint::kFieldCount; ++i) {
      Gtk::Entry& entry = contactField(i);
      auto* label = dynamic_cast<Gtk::Label*>(entry.list_mnemonic_labels().front());
      ASSERT_NE(label, nullptr);
      const std::string shown = label->get_text();
      EXPECT_EQ(shown.ends_with(" *"), c.marked.contains(imprint::Field(i))) << shown;
      // Spoken by its name alone: the mark is the "required" state.
      const std::string name = atk_object_get_name(label->get_accessible()->gobj());
      EXPECT_EQ(name.find('*'), std::string::npos) << name;
      EXPECT_FALSE(name.empty());
      EXPECT_NE(label->get_mnemonic_keyval(), GDK_KEY_VoidSymbol) << "keeps its access key";
    }
  }
  // A filled field stays marked: the mark says what the law demands, not
  // what is missing.
  window->tfStreet.set_text("Hauptstr. 1");
  EXPECT_TRUE(ui::isMarkedRequired(window->tfStreet));
}

TEST_F(ImprintGuidanceTest, HelpLinesDescribeTheirFieldsAndStayWhileTyping) {
  const std::pair<Gtk::Label*, Gtk::Entry*> described[] = {
      {&window->lbNamesHelp, &window->tfFirstName},
      {&window->lbNamesHelp, &window->tfLastName},
      {&window->lbEmailHelp, &window->tfEmail},
      {&window->lbConsultingHelp, &window->tfConsulting},
      {&window->lbHostingHelp, &window->tfHosting},
  };
  for (const auto& [help, field] : described) {
    SCOPED_TRACE(help->get_text());
    EXPECT_FALSE(help->get_text().empty());
    EXPECT_TRUE(help->get_mapped());
    EXPECT_FALSE(pango_layout_is_ellipsized(help->get_layout()->gobj()));
    int width = 0, height = 0;
    help->get_layout()->get_pixel_size(width, height);
    EXPECT_LE(height, help->get_allocated_height()) << "no line is cut off below";
    EXPECT_EQ(description(*field), help->get_text());
    AtkRelationSet* relations = atk_object_ref_relation_set(field->get_accessible()->gobj());
    EXPECT_TRUE(atk_relation_set_contains_target(relations, ATK_RELATION_DESCRIBED_BY,
                                                 help->get_accessible()->gobj()));
    g_object_unref(relations);
    // Under its field, clear of the next row.
    const ui::Rect fieldRect = testing_env::rectIn(*field, *window);
    const ui::Rect helpRect = testing_env::rectIn(*help, *window);
    EXPECT_GE(helpRect.y, fieldRect.bottom());
  }
  EXPECT_EQ(window->lbEmailHelp.get_text(), Language::langEmailCueText());
  EXPECT_LE(testing_env::rectIn(window->lbEmailHelp, *window).bottom(),
            testing_env::rectIn(window->lbConsulting, *window).y);
  EXPECT_LE(testing_env::rectIn(window->lbNamesHelp, *window).bottom(),
            testing_env::rectIn(window->lbStreet, *window).y);

  // The e-mail hint is no cue text that typing takes away.
  moveFocusTo(window->tfEmail);
  window->tfEmail.set_text("info@");
  pumpFor(20);
  EXPECT_EQ(window->lbEmailHelp.get_text(), Language::langEmailCueText());
  EXPECT_TRUE(window->lbEmailHelp.get_mapped());
  EXPECT_TRUE(window->tfEmail.get_placeholder_text().empty());
}

GdkRGBA borderColour(Gtk::Widget& frame) {
  GtkStyleContext* context = frame.get_style_context()->gobj();
  GdkRGBA* colour = nullptr;
  gtk_style_context_get(context, gtk_style_context_get_state(context), "border-top-color",
                        &colour, nullptr);
  const GdkRGBA copy = *colour;
  gdk_rgba_free(colour);
  return copy;
}

// The imprint preview and the HTML code box draw a focus ring (their frame
// in the theme's focus colour) while they have the focus, and only then.
TEST_F(ImprintGuidanceTest, TheTextAreasShowTheirFocus) {
  window->tabs.set_current_page(1);
  pumpFor(30);
  window->tabs.set_current_page(0);
  pumpFor(30);
  Gdk::RGBA focusColour;
  ASSERT_TRUE(window->get_style_context()->lookup_color("theme_selected_bg_color", focusColour));
  const std::pair<Gtk::ScrolledWindow*, Gtk::TextView*> areas[] = {
      {&window->taPreviewScroll, &window->taPreview}, {&window->taHTMLScroll, &window->taHTML}};
  for (const auto& [frame, text] : areas) {
    SCOPED_TRACE(G_OBJECT_TYPE_NAME(text->gobj()));
    window->tabs.set_current_page(text == &window->taHTML ? 1 : 0);
    moveFocusTo(window->tfCompany.get_mapped() ? static_cast<Gtk::Widget&>(window->tfCompany)
                                              : static_cast<Gtk::Widget&>(window->tfURL));
    const GdkRGBA unfocused = borderColour(*frame);
    moveFocusTo(*text);
    ASSERT_TRUE(text->has_focus());
    const GdkRGBA focused = borderColour(*frame);
    EXPECT_FALSE(gdk_rgba_equal(&focused, &unfocused));
    EXPECT_TRUE(gdk_rgba_equal(&focused, focusColour.gobj()));
    moveFocusTo(window->tabs);
    const GdkRGBA left = borderColour(*frame);
    EXPECT_TRUE(gdk_rgba_equal(&left, &unfocused)) << "gone with the focus";
  }
}

TEST_F(ImprintGuidanceTest, AnUnknownLegalFormIsPointedOutAndKeptAsTyped) {
  window->tabs.set_current_page(2);
  pumpFor(30);
  Gtk::Entry& form = *window->companyTab.cbLegalForm.get_entry();
  Gtk::Label& help = window->companyTab.helpLines[imprint::LegalForm];
  moveFocusTo(form);
  form.set_text("Anna Müller, Jonas Weber");
  EXPECT_EQ(help.get_text(), Language::langHelpLegalFormUnknown());
  EXPECT_EQ(description(form), help.get_text());
  moveFocusTo(window->companyTab.detailField(imprint::Representatives));
  EXPECT_TRUE(waitUntil(
      [this] { return window->infoLine.text.get_text() == Language::langLegalFormUnknown(); }));
  EXPECT_EQ(form.get_text(), "Anna Müller, Jonas Weber");

  // A known form, in any spelling, is no hint.
  const struct {
    const char* typed;
    const char* kept;
  } known[] = {{"gmbh", "GmbH"}, {"", ""}};
  for (const auto& k : known) {
    window->infoLine.text.set_text("");
    moveFocusTo(form);
    form.set_text(k.typed);
    EXPECT_NE(help.get_text(), Language::langHelpLegalFormUnknown()) << k.typed;
    moveFocusTo(window->companyTab.detailField(imprint::Representatives));
    pumpFor(100);
    EXPECT_EQ(window->infoLine.text.get_text(), "") << k.typed;
    EXPECT_EQ(form.get_text(), k.kept);
  }
}

TEST_F(ImprintGuidanceTest, AnAddressNoProgramOpensIsSaidWithTheAddressUntilTheNextMessage) {
  // A scheme no desktop has a program for: the real desktop launch fails.
  const std::string address = "kalvento-unopenable-test:disclaimer";
  window->tabs.set_current_page(1);
  pumpFor(30);
  window->tfURL.set_text(address);
  window->openLinkButton.clicked();
  ASSERT_TRUE(waitUntil([this] { return !window->infoLine.text.get_text().empty(); }));
  const std::string said = window->infoLine.text.get_text();
  EXPECT_EQ(said, Language::addressNotOpened(address));
  EXPECT_NE(said.find(address), std::string::npos);
  EXPECT_TRUE(window->infoLine.text.get_selectable()) << "to be copied";
  // The timer's tick leaves it: it is there to be copied.
  window->infoLine.timerTick();
  EXPECT_EQ(window->infoLine.text.get_text(), said);
  // The next message replaces it, and is cleared by the tick as ever.
  ui::showInfoLine("next");
  window->infoLine.timerTick();
  EXPECT_EQ(window->infoLine.text.get_text(), "");

  EXPECT_EQ(Language::addressNotOpened("mailto:a@b.example", "de"),
            "Kein Programm auf diesem Computer öffnet diese Adresse; kopieren Sie sie von "
            "hier: mailto:a@b.example");
}

}  // namespace
