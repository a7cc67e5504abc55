// The main window's third tab: what the law asks of a provider beyond the
// contact data, in four groups with a help line under each detail, and the
// list of what the provider's kind still lacks above them. The main window
// fills it with the stored details, renders and saves when it reports a
// change, and reads the details back when it saves.
#pragma once

#include <gtkmm.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "imprint/CompanyDetails.h"
#include "imprint/ImprintRecord.h"
#include "ui/layout/AnchoredLayout.h"
#include "ui/layout/PageScroller.h"

namespace imprint {
struct LegalFormEntry;
}

class CompanyDetailsTab : public Gtk::Box {
 public:
  // designWindow: the window size the rectangles were designed for.
  explicit CompanyDetailsTab(ui::Size designWindow);

  // Lays the tab out inside the window's layout and fills it with the stored
  // details; filling is no edit, so nothing is reported.
  void build(ui::AnchoredLayout& windowLayout, const imprint::CompanyDetailTexts& stored);

  // Every detail as it is stored: choices as their stored values.
  imprint::CompanyDetailTexts detailTexts() const;
  void setDetailTexts(const imprint::CompanyDetailTexts& texts);
  // The mandatory items the legal form, the contact fields and the details
  // given still lack, or that the provider lacks none, and then what is
  // recommended.
  void showMissingDetails(const imprint::FieldTexts& contact);

  // A detail changed: the imprint is to be rendered again; with true, the
  // details are to be saved too (a choice made, not a typed text).
  sigc::signal<void(bool)>& signal_changed() { return changed_; }
  // A text field was left: everything is to be saved, as when a contact field is left.
  sigc::signal<void()>& signal_field_left() { return fieldLeft_; }
  // A hint for the info line.
  sigc::signal<void(const std::string&)>& signal_hint() { return hint_; }

  // The text field of a detail typed as text (the legal form's is its combo
  // box's entry); the three choices (liquidation, register, consumer
  // disputes) have none.
  Gtk::Entry& detailField(imprint::CompanyDetail detail);
  // The control a detail's label names.
  Gtk::Widget& detailControl(imprint::CompanyDetail detail);
  // The text fields in the order of imprint::CompanyDetail; null for a choice.
  const std::array<Gtk::Entry*, imprint::kCompanyDetailCount>& textFields() const {
    return detailFields_;
  }
  // The groups' page, measured and drawn only once the tab is first shown.
  ui::AnchoredLayout& groupsPage() { return page_; }
  // The layout of the tab that holds the control, if any.
  ui::AnchoredLayout* layoutOf(const Gtk::Widget& control);

  // Screen reader access: the labels tied to their controls with access
  // keys other than `taken`, the hint spoken with the tab's caption in
  // `tabs`, each detail described by its help line.
  void tieLabels(const std::vector<std::string>& taken);
  void describe(Gtk::Notebook& tabs);

  // Controls, named as the program's design names them.
  Gtk::Label lbCompanyDetailsHint, lbMissingDetails;
  Gtk::Frame gbCompany, gbWebsite, gbProfession, gbDisputes;
  // The help line under each detail, in the order of imprint::CompanyDetail.
  std::array<Gtk::Label, imprint::kCompanyDetailCount> helpLines;
  Gtk::Label lbRepresentatives, lbRegisterCourt, lbRegisterNumber, lbVatId, lbSupervisoryAuthority,
      lbResponsible, lbPrivacyUrl, lbLegalForm, lbRegisterType, lbShareCapital, lbBusinessId,
      lbProfessionTitle, lbProfessionState, lbChamber, lbProfessionRules, lbProfessionRulesUrl,
      lbInsurer, lbInsuranceScope, lbDisputes, lbDisputeBoard, lbOutstandingContributions,
      lbContributionsPaidIn;
  Gtk::Entry tfRepresentatives, tfRegisterCourt, tfRegisterNumber, tfVatId, tfSupervisoryAuthority,
      tfResponsible, tfPrivacyUrl, tfShareCapital, tfBusinessId, tfProfessionTitle,
      tfProfessionState, tfChamber, tfProfessionRules, tfProfessionRulesUrl, tfInsurer,
      tfInsuranceScope, tfDisputeBoard, tfOutstandingContributions;
  // The usual forms by their full names, or one typed; the text holds the
  // form as it is stored and written after the company name ("GmbH").
  Gtk::ComboBox cbLegalForm{true};
  Gtk::ComboBoxText cbRegisterType, cbDisputes, cbContributionsPaidIn;
  Gtk::CheckButton cbInLiquidation;

 private:
  void placeDetails(const imprint::CompanyDetailTexts& stored);
  void fillChoices();
  void connectHandlers();
  void detailChanged(bool save);
  // A VAT ID or business ID that does not look like one is said in the info
  // line when its field is left; the text stays as typed.
  void showIdHintOnLeaving(Gtk::Entry& field, bool (*looksRight)(std::string_view),
                           std::string (*hint)(std::string_view));
  // True while the focus moves within the program, not to another one.
  bool focusMovesWithinProgram();
  // A form that implies a register chooses it.
  void legalFormChanged();
  // The details that do not apply to the form given are shut, and every
  // help line follows the form and profession (imprint/ProviderRules).
  void followTheRules();
  // The control a detail's help line describes, and a new text for the line.
  Gtk::Widget& helpTarget(imprint::CompanyDetail detail);
  void showHelp(imprint::CompanyDetail detail, const std::string& text);

  sigc::signal<void(bool)> changed_;
  sigc::signal<void()> fieldLeft_;
  sigc::signal<void(const std::string&)> hint_;
  bool filling_ = false;
  // The legal form the register was last chosen for; null when none is known.
  const imprint::LegalFormEntry* shownLegalForm_ = nullptr;
  // The hint and the missing list stay in view above the groups, which
  // scroll when the window is too low for them.
  Gtk::Box header_{Gtk::ORIENTATION_VERTICAL};
  ui::PageScroller scroller_;
  ui::AnchoredLayout page_;
  // Each group's fields, inside its frame: the frame's title names them.
  std::array<ui::AnchoredLayout, 4> groups_;
  std::array<Gtk::Entry*, imprint::kCompanyDetailCount> detailFields_{};
};
