// The main window's third tab: what the law asks of a provider beyond the
// contact data, in three groups (company and register, regulated profession
// and insurance, consumer disputes) of two columns. The details render and
// save like the contact fields; each one given adds to the imprint.
#include "i18n/Language.h"
#include "i18n/UpdateLanguage.h"
#include "imprint/Labels.h"
#include "imprint/Module1.h"
#include "imprint/ProviderRules.h"
#include "ui/controls/UnlimitedEntryBuffer.h"
#include "ui/layout/Fonts.h"
#include "ui/windows/Window1.h"

using imprint::CompanyDetail;
using ui::L;
using ui::R;
using ui::T;

namespace {

// Each row is a label above its control; the rows follow each other down
// the groups, twelve in all; the page scrolls where the window is too low.
constexpr int kLabelHeight = 18;
// The label is 18 pixels high and the control sits right under it, 35 high, so each row takes 53
// of the usual 56 pixels between tops.
constexpr int kFieldHeight = 35;
// Rows within a group are 56 apart. A new group starts 80 below the last row: 450 to 530 and 698
// to 778. Row 6's control ends at 450+18+35=503, inside the first group box, which runs from 96 to
// 508.
constexpr int kRowTops[] = {114, 170, 226, 282, 338, 394, 450, 530, 586, 642, 698, 778};

// Wide spans both columns for a detail that needs the whole width.
enum Column { Left, Right, Wide };

// Left and Wide start at x 40 and Right at 350. Left is 288 wide and ends at 328; Right ends at
// 350+288=638, the same edge as Wide (40+598). The group boxes end at 30+618=648.
ui::Rect labelRect(Column column, int row) {
  const int x = column == Right ? 350 : 40;
  return {x, kRowTops[row], column == Wide ? 598 : 288, kLabelHeight};
}

// For example, row 2 has its label from 226 to 244 and its control from 244 to 279.
ui::Rect controlRect(Column column, int row) {
  ui::Rect rect = labelRect(column, row);
  rect.y += kLabelHeight;
  rect.height = kFieldHeight;
  return rect;
}

// Pairs one detail with its column and row.
struct DetailPlace {
  CompanyDetail detail;
  Column column;
  int row;
};

// In the order Tab walks them.
constexpr DetailPlace kPlaces[] = {
    {imprint::LegalForm, Left, 0},
    {imprint::InLiquidation, Right, 0},
    {imprint::Representatives, Wide, 1},
    {imprint::RegisterType, Left, 2},
    {imprint::RegisterCourt, Right, 2},
    {imprint::RegisterNumber, Left, 3},
    {imprint::VatId, Right, 3},
    {imprint::BusinessId, Left, 4},
    {imprint::SupervisoryAuthority, Right, 4},
    {imprint::Responsible, Left, 5},
    {imprint::PrivacyUrl, Right, 5},
    {imprint::ShareCapital, Left, 6},
    {imprint::OutstandingContributions, Right, 6},
    {imprint::ProfessionTitle, Left, 7},
    {imprint::ProfessionState, Right, 7},
    {imprint::Chamber, Left, 8},
    {imprint::ProfessionRules, Right, 8},
    {imprint::ProfessionRulesUrl, Wide, 9},
    {imprint::Insurer, Left, 10},
    {imprint::InsuranceScope, Right, 10},
    {imprint::Disputes, Left, 11},
    {imprint::DisputeBoard, Right, 11},
};

}  // namespace

void Window1::buildCompanyTab() {
  auto& page = companyPage_;
  // The page must know the window layout before anything is placed on it.
  page.setWindowLayout(&windowLayout_);

  lbCompanyDetailsHint.set_text(Language::langCompanyDetailsHint());
  lbCompanyDetailsHint.set_xalign(0);
  // In the text colour: dimmed, it would fall short of a readable contrast.
  ui::setFont(lbCompanyDetailsHint, 10);
  page.place(lbCompanyDetailsHint, {40, 36, 598, 18}, L | T | R);
  // Up to three lines of what is still missing; empty when nothing is.
  lbMissingDetails.set_xalign(0);
  lbMissingDetails.set_yalign(0);
  lbMissingDetails.set_line_wrap(true);
  // Pango only keeps to the line count when ellipsizing is set, so a fourth line and beyond are
  // cut with an ellipsis.
  lbMissingDetails.set_lines(3);
  lbMissingDetails.set_ellipsize(Pango::ELLIPSIZE_END);
  ui::setFont(lbMissingDetails, 10);
  page.place(lbMissingDetails, {40, 56, 598, 38}, L | T | R);

  const std::pair<Gtk::Frame*, std::string> groups[] = {
      {&gbCompany, Language::langGroupCompany()},
      {&gbProfession, Language::langGroupProfession()},
      {&gbDisputes, Language::langGroupDisputes()},
  };
  // Each rectangle belongs to the group with the same index. The boxes span rows 0 to 6, rows 7 to
  // 10 and row 11.
  const ui::Rect groupRects[] = {{30, 96, 618, 412}, {30, 512, 618, 244}, {30, 760, 618, 76}};
  for (std::size_t i = 0; i < std::size(groups); ++i) {
    groups[i].first->set_label(groups[i].second);
    // A frame's label widget need not be a Gtk::Label; if it is not, it keeps its font.
    if (auto* caption = dynamic_cast<Gtk::Label*>(groups[i].first->get_label_widget()))
      ui::setFont(*caption, 10);
    page.place(*groups[i].first, groupRects[i], L | T | R);
  }

  // The choices are filled before the details are placed, so the stored texts shown at the end of
  // placeCompanyDetails find their entries already in the lists.
  fillCompanyChoices();
  placeCompanyDetails();
  companyTab_.hold(page);
  TabPanel1.append_page(companyTab_, Language::langCompanyDetails());
  // The handlers are connected only after the fields hold their stored texts, so loading them
  // fires none of those handlers.
  connectCompanyHandlers();
  // This runs last, once the stored details are in the fields, so the missing list reflects them.
  showMissingDetails();
}

void Window1::placeCompanyDetails() {
  // Indexed by the CompanyDetail value, not in Tab order, so the order here must follow the enum.
  // A null slot places no label above its control.
  Gtk::Label* const labels[imprint::kCompanyDetailCount] = {&lbRepresentatives,
                                                            &lbRegisterCourt,
                                                            &lbRegisterNumber,
                                                            &lbVatId,
                                                            &lbSupervisoryAuthority,
                                                            &lbResponsible,
                                                            &lbPrivacyUrl,
                                                            &lbLegalForm,
                                                            nullptr,
                                                            &lbRegisterType,
                                                            &lbShareCapital,
                                                            &lbBusinessId,
                                                            &lbProfessionTitle,
                                                            &lbProfessionState,
                                                            &lbChamber,
                                                            &lbProfessionRules,
                                                            &lbProfessionRulesUrl,
                                                            &lbInsurer,
                                                            &lbInsuranceScope,
                                                            &lbDisputes,
                                                            &lbDisputeBoard,
                                                            &lbOutstandingContributions};
  // Indexed the same way as the labels. A null slot gets no unlimited buffer and is not recorded
  // in companyDetailFields_. The legal form's slot is its combo box's own entry.
  Gtk::Entry* const entries[imprint::kCompanyDetailCount] = {&tfRepresentatives,
                                                             &tfRegisterCourt,
                                                             &tfRegisterNumber,
                                                             &tfVatId,
                                                             &tfSupervisoryAuthority,
                                                             &tfResponsible,
                                                             &tfPrivacyUrl,
                                                             cbLegalForm.get_entry(),
                                                             nullptr,
                                                             nullptr,
                                                             &tfShareCapital,
                                                             &tfBusinessId,
                                                             &tfProfessionTitle,
                                                             &tfProfessionState,
                                                             &tfChamber,
                                                             &tfProfessionRules,
                                                             &tfProfessionRulesUrl,
                                                             &tfInsurer,
                                                             &tfInsuranceScope,
                                                             nullptr,
                                                             &tfDisputeBoard,
                                                             &tfOutstandingContributions};
  std::vector<Gtk::Widget*> focusChain;
  // Walking kPlaces rather than the enum puts the focus chain in Tab order.
  for (const DetailPlace& place : kPlaces) {
    if (Gtk::Entry* field = entries[place.detail]) {
      field->set_buffer(ui::makeUnlimitedEntryBuffer());  // pasted text is kept whole
      field->set_width_chars(1);                          // the design rectangle decides the width
      companyDetailFields_[place.detail] = field;
    }
    Gtk::Widget& control = companyDetailControl(place.detail);
    if (Gtk::Label* label = labels[place.detail]) {
      label->set_text(imprint::detailLabel(place.detail));
      label->set_xalign(0);
      ui::setFont(*label, 10);
      // Labels never stretch; they keep their design width.
      companyPage_.place(*label, labelRect(place.column, place.row), L | T);
    }
    // Only a Wide control grows with the window's right edge, since it alone spans the full width.
    companyPage_.place(control, controlRect(place.column, place.row),
                       place.column == Wide ? L | T | R : L | T);
    focusChain.push_back(&control);
  }
  // The liquidation box carries its text on the check box itself, so its label slot is null.
  cbInLiquidation.set_label(imprint::detailLabel(imprint::InLiquidation));
  tfVatId.set_placeholder_text(Language::langVatIdCueText());
  tfBusinessId.set_placeholder_text(Language::langBusinessIdCueText());
  tfResponsible.set_placeholder_text(Language::langResponsibleCueText());
  tfPrivacyUrl.set_placeholder_text(Language::langPrivacyUrlCueText());
  companyPage_.set_focus_chain(focusChain);
  // This comes after set_buffer, because a replaced buffer drops any text set before it.
  setCompanyDetailTexts(Module1::companyDetails);
}

void Window1::fillCompanyChoices() {
  // The legal forms are plain text items, and the entry lets the user type a form that is not in
  // the list.
  for (std::string_view form : imprint::legalFormNames()) cbLegalForm.append(std::string(form));
  // One Tab stop for the legal form, its text: the list opens from there
  // with Alt+Down, so its arrow button need not be a stop of its own.
  // (The button is an internal part: only forall reaches it.)
  gtk_container_forall(
      GTK_CONTAINER(cbLegalForm.gobj()),
      +[](GtkWidget* box, gpointer) {
        // Only containers are searched one level down; the combo's toggle button is found there
        // and taken out of the Tab order.
        if (GTK_IS_CONTAINER(box))
          gtk_container_forall(
              GTK_CONTAINER(box),
              +[](GtkWidget* part, gpointer) {
                if (GTK_IS_TOGGLE_BUTTON(part)) gtk_widget_set_can_focus(part, false);
              },
              nullptr);
      },
      nullptr);
  // Registers are stored by their German names, and shown in the program's
  // language.
  const bool german = UpdateLanguage::germanInForce();
  // An empty id stands for "not stated", so a register left unchosen stores nothing.
  cbRegisterType.append("", Language::langNotStated());
  for (const auto& name : imprint::registerNames())
    cbRegisterType.append(std::string(name.german),
                          std::string(german ? name.german : name.english));
  // Disputes offers three ids: empty for not stated, then the none and board constants, each shown
  // in the program's language.
  cbDisputes.append("", Language::langNotStated());
  cbDisputes.append(std::string(imprint::kDisputesNone), Language::langDisputesNone());
  cbDisputes.append(std::string(imprint::kDisputesBoard), Language::langDisputesBoard());
}
