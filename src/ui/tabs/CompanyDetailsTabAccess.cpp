// The Company details tab for keyboard and screen reader users: labels tied
// to their controls with access keys, the hint spoken with the tab, the
// missing list spoken as it changes, each detail described by its help line.
#include <atk/atk.h>

#include "imprint/Labels.h"
#include "ui/controls/AccessKeyLabels.h"
#include "ui/tabs/CompanyDetailsTab.h"

void CompanyDetailsTab::tieLabels(const std::vector<std::string>& taken) {
  std::vector<ui::LabelTie> ties;
  const std::pair<Gtk::Label*, imprint::CompanyDetail> labels[] = {
      {&lbLegalForm, imprint::LegalForm},
      {&lbRepresentatives, imprint::Representatives},
      {&lbShareCapital, imprint::ShareCapital},
      {&lbContributionsPaidIn, imprint::ContributionsPaidIn},
      {&lbOutstandingContributions, imprint::OutstandingContributions},
      {&lbRegisterType, imprint::RegisterType},
      {&lbRegisterCourt, imprint::RegisterCourt},
      {&lbRegisterNumber, imprint::RegisterNumber},
      {&lbVatId, imprint::VatId},
      {&lbBusinessId, imprint::BusinessId},
      {&lbSupervisoryAuthority, imprint::SupervisoryAuthority},
      {&lbResponsible, imprint::Responsible},
      {&lbPrivacyUrl, imprint::PrivacyUrl},
      {&lbProfessionTitle, imprint::ProfessionTitle},
      {&lbProfessionState, imprint::ProfessionState},
      {&lbChamber, imprint::Chamber},
      {&lbProfessionRules, imprint::ProfessionRules},
      {&lbProfessionRulesUrl, imprint::ProfessionRulesUrl},
      {&lbInsurer, imprint::Insurer},
      {&lbInsuranceScope, imprint::InsuranceScope},
      {&lbDisputes, imprint::Disputes},
      {&lbDisputeBoard, imprint::DisputeBoard},
  };
  // The legal form is named on its text, where the focus goes.
  for (const auto& [label, detail] : labels)
    ties.push_back({*label, detail == imprint::LegalForm ? *cbLegalForm.get_entry()
                                                         : detailControl(detail)});
  ties.push_back(ui::captionOf(cbInLiquidation));
  ui::tieWithAccessKeys(taken, ties);
  // The box round its text.
  cbLegalForm.get_accessible()->set_name(imprint::detailLabel(imprint::LegalForm));
}

void CompanyDetailsTab::describe(Gtk::Notebook& tabs) {
  // The hint above the company details is spoken with the page's tab.
  const int page = tabs.page_num(*this);
  if (AtkObject* tab = atk_object_ref_accessible_child(tabs.get_accessible()->gobj(), page)) {
    atk_object_set_description(tab, lbCompanyDetailsHint.get_text().c_str());
    g_object_unref(tab);
  }
  // The missing list is spoken whenever it changes (showMissingDetails).
  AtkObject* missing = lbMissingDetails.get_accessible()->gobj();
  atk_object_set_role(missing, ATK_ROLE_NOTIFICATION);
  atk_object_set_description(missing, "");
  // Each detail is described by its help line (showHelp keeps the
  // description up to date).
  for (std::size_t i = 0; i < imprint::kCompanyDetailCount; ++i) {
    const auto detail = imprint::CompanyDetail(i);
    AtkObject* control = helpTarget(detail).get_accessible()->gobj();
    AtkObject* help = helpLines[i].get_accessible()->gobj();
    atk_object_add_relationship(control, ATK_RELATION_DESCRIBED_BY, help);
    atk_object_add_relationship(help, ATK_RELATION_DESCRIPTION_FOR, control);
    atk_object_set_description(control, helpLines[i].get_text().c_str());
  }
}

Gtk::Widget& CompanyDetailsTab::helpTarget(imprint::CompanyDetail detail) {
  // The legal form's focus is on its text.
  if (detail == imprint::LegalForm) return *cbLegalForm.get_entry();
  return detailControl(detail);
}

void CompanyDetailsTab::showHelp(imprint::CompanyDetail detail, const std::string& text) {
  Gtk::Label& help = helpLines[detail];
  if (help.get_text() == text) return;
  help.set_text(text);
  atk_object_set_description(helpTarget(detail).get_accessible()->gobj(), text.c_str());
}
