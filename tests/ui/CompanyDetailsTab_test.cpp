// The Company details tab on its own, as the main window wires it: built in
// a window's layout of the main window's size, its missing list following
// each change. What needs the whole window (the preview, saving, the copy)
// is tests/ui/CompanyDetails_test.cpp.
#include "ui/tabs/CompanyDetailsTab.h"

#include <atk/atk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "i18n/Language.h"
#include "imprint/CompanyDetails.h"
#include "imprint/ImprintRecord.h"
#include "testing/MainLoop.h"

using testing_env::pumpFor;
using testing_env::waitUntil;
using ui::B;
using ui::L;
using ui::R;
using ui::T;

namespace {

constexpr ui::Size kDesignWindow{680, 876};

struct CompanyDetailsTabAlone {
  CompanyDetailsTabAlone() {
    windowLayout.place(tabs, {20, 0, 640, 842}, L | T | R | B);
    tab.build(windowLayout, {});
    tabs.append_page(tab, "Company details");
    // As the main window does: the list follows every change of a detail.
    tab.signal_changed().connect([this](bool) { tab.showMissingDetails(contact); });
    tab.showMissingDetails(contact);
    tab.describe(tabs);
    window.add(windowLayout);
    window.set_default_size(kDesignWindow.width, kDesignWindow.height);
    window.show_all();
    waitUntil([this] { return window.get_mapped(); });
    pumpFor(50);
  }
  ~CompanyDetailsTabAlone() { window.hide(); }

  Gtk::Window window;
  ui::AnchoredLayout windowLayout{kDesignWindow};
  Gtk::Notebook tabs;
  CompanyDetailsTab tab{kDesignWindow};
  imprint::FieldTexts contact{};
};

std::string description(Gtk::Widget& control) {
  const char* text = atk_object_get_description(control.get_accessible()->gobj());
  return text ? text : "";
}

TEST(CompanyDetailsTab, TheRegisterFollowsTheLegalForm) {
  CompanyDetailsTabAlone alone;
  CompanyDetailsTab& tab = alone.tab;
  struct Case {
    const char* typed;
    const char* presetRegister;  // empty: the register stays as it was
    const char* registerHelp;
  };
  const std::string byForm = Language::langHelpRegisterByForm();
  const std::string optional = Language::langHelpRegisterOptional();
  const Case cases[] = {
      {"GmbH", "Handelsregister", byForm.c_str()},
      {"ug (haftungsbeschränkt)", "Handelsregister", byForm.c_str()},
      {"e.K.", "Handelsregister", byForm.c_str()},
      {"e.V.", "Vereinsregister", byForm.c_str()},
      {"PartG", "Partnerschaftsregister", byForm.c_str()},
      {"eGbR", "Gesellschaftsregister", byForm.c_str()},
      {"eG", "Genossenschaftsregister", byForm.c_str()},
      {"Einzelunternehmen", "", optional.c_str()},
      {"Freier Beruf", "", optional.c_str()},
      {"Privatperson", "", optional.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    tab.cbRegisterType.set_active_id("");
    tab.cbLegalForm.get_entry()->set_text("");
    tab.cbLegalForm.get_entry()->set_text(c.typed);
    EXPECT_EQ(tab.cbRegisterType.get_active_id(), c.presetRegister);
    EXPECT_EQ(tab.helpLines[imprint::RegisterType].get_text(), c.registerHelp);
    const bool none = std::string(c.presetRegister).empty();
    for (imprint::CompanyDetail detail : {imprint::RegisterCourt, imprint::RegisterNumber}) {
      EXPECT_EQ(tab.helpLines[detail].get_text() == optional, none);
      EXPECT_EQ(description(tab.detailControl(detail)), tab.helpLines[detail].get_text());
    }
    const std::string missing = tab.lbMissingDetails.get_text();
    EXPECT_EQ(missing.find(Language::langRegisterNumber()) == std::string::npos, none) << missing;
  }
  // The user's own choice of register stands until the form changes.
  tab.cbLegalForm.get_entry()->set_text("GmbH");
  tab.cbRegisterType.set_active_id("Vereinsregister");
  tab.cbLegalForm.get_entry()->set_text("GmbH ");
  EXPECT_EQ(tab.cbRegisterType.get_active_id(), "Vereinsregister");
}

// The tab's values in and its reports out: stored details filled in are
// shown and read back and ask for no save; a typed detail asks to be
// rendered, a choice to be saved at once.
TEST(CompanyDetailsTab, FilledDetailsAskForNoSaveTypedOnesRenderChoicesSave) {
  CompanyDetailsTabAlone alone;
  CompanyDetailsTab& tab = alone.tab;
  std::vector<bool> reports;
  tab.signal_changed().connect([&reports](bool save) { reports.push_back(save); });

  imprint::CompanyDetailTexts stored{};
  stored[imprint::VatId] = "DE123456789";
  stored[imprint::ShareCapital] = "25.000 EUR";
  stored[imprint::InLiquidation] = imprint::kTicked;
  tab.setDetailTexts(stored);
  EXPECT_EQ(tab.detailTexts()[imprint::VatId], "DE123456789");
  EXPECT_EQ(tab.detailTexts()[imprint::ShareCapital], "25.000 EUR");
  EXPECT_EQ(tab.detailTexts()[imprint::InLiquidation], imprint::kTicked);
  EXPECT_TRUE(tab.cbInLiquidation.get_active());
  EXPECT_EQ(std::count(reports.begin(), reports.end(), true), 0) << "filling is no edit";

  reports.clear();
  tab.detailField(imprint::VatId).set_text("DE999999999");
  ASSERT_FALSE(reports.empty());
  EXPECT_FALSE(reports.back()) << "typed: rendered now, saved when the field is left";
  EXPECT_EQ(tab.detailTexts()[imprint::VatId], "DE999999999");

  reports.clear();
  tab.cbInLiquidation.set_active(false);
  ASSERT_FALSE(reports.empty());
  EXPECT_TRUE(reports.back()) << "a choice is saved at once";
  EXPECT_NE(tab.detailTexts()[imprint::InLiquidation], imprint::kTicked);
}

}  // namespace
