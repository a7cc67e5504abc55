// The Company details tab laid out: four groups (company and register,
// website, regulated profession and insurance, consumer disputes) of two
// columns, each field with a help line under it. The details render and save
// like the contact fields; each one given adds to the imprint.
#include "ui/tabs/CompanyDetailsTab.h"

#include <algorithm>
#include <utility>

#include "i18n/Language.h"
#include "i18n/UpdateLanguage.h"
#include "imprint/Labels.h"
#include "imprint/LegalForms.h"
#include "imprint/ProviderRules.h"
#include "ui/controls/UnlimitedEntryBuffer.h"
#include "ui/layout/AnchoredGeometry.h"
#include "ui/layout/Fonts.h"
#include "ui/layout/TextScale.h"

using imprint::CompanyDetail;
using ui::L;
using ui::R;
using ui::T;

namespace {

// Each row is a label, its control and the control's help line; the rows
// follow each other down the groups. The page scrolls below the hint and
// the missing list when the window is too low for all of them.
constexpr int kLabelHeight = 16;
constexpr int kFieldHeight = 35;
constexpr int kHelpHeight = 16;
constexpr int kHelpGap = 2;
constexpr int kRowHeight = 74;
// Below a group's top, where its title stands, to its first row.
constexpr int kGroupTitleHeight = 22;
constexpr int kGroupBottomMargin = 6;
constexpr int kGroupGap = 6;
constexpr int kFirstGroupTop = 100;

enum Column { Left, Right, Wide };

struct Group {
  int rows;
};
// Company and register, Website, Regulated profession and insurance,
// Consumer disputes.
constexpr Group kGroups[] = {{7}, {1}, {4}, {1}};

int groupTop(int group) {
  int top = kFirstGroupTop;
  for (int g = 0; g < group; ++g)
    top += kGroupTitleHeight + kGroups[g].rows * kRowHeight + kGroupBottomMargin + kGroupGap;
  return top;
}

ui::Rect groupRect(int group) {
  return {30, groupTop(group), 618,
          kGroupTitleHeight + kGroups[group].rows * kRowHeight + kGroupBottomMargin};
}

ui::Rect labelRect(int group, Column column, int row) {
  const int x = column == Right ? 350 : 40;
  return {x, groupTop(group) + kGroupTitleHeight + row * kRowHeight,
          column == Wide ? 598 : 288, kLabelHeight};
}

ui::Rect controlRect(int group, Column column, int row) {
  ui::Rect rect = labelRect(group, column, row);
  rect.y += kLabelHeight;
  rect.height = kFieldHeight;
  return rect;
}

ui::Rect helpRect(int group, Column column, int row) {
  ui::Rect rect = controlRect(group, column, row);
  rect.y += kFieldHeight + kHelpGap;
  rect.height = kHelpHeight;
  return rect;
}

struct DetailPlace {
  CompanyDetail detail;
  int group;
  Column column;
  int row;
};

// In the order Tab walks them: top to bottom, left to right.
constexpr DetailPlace kPlaces[] = {
    {imprint::LegalForm, 0, Left, 0},
    {imprint::InLiquidation, 0, Right, 0},
    {imprint::Representatives, 0, Wide, 1},
    {imprint::ShareCapital, 0, Left, 2},
    {imprint::ContributionsPaidIn, 0, Right, 2},
    // Under the question it answers.
    {imprint::OutstandingContributions, 0, Right, 3},
    {imprint::RegisterType, 0, Left, 4},
    {imprint::RegisterCourt, 0, Right, 4},
    {imprint::RegisterNumber, 0, Left, 5},
    {imprint::VatId, 0, Right, 5},
    {imprint::BusinessId, 0, Left, 6},
    {imprint::SupervisoryAuthority, 0, Right, 6},
    {imprint::PrivacyUrl, 1, Left, 0},
    {imprint::Responsible, 1, Right, 0},
    {imprint::ProfessionTitle, 2, Left, 0},
    {imprint::ProfessionState, 2, Right, 0},
    {imprint::Chamber, 2, Left, 1},
    {imprint::ProfessionRules, 2, Right, 1},
    {imprint::ProfessionRulesUrl, 2, Wide, 2},
    {imprint::Insurer, 2, Left, 3},
    {imprint::InsuranceScope, 2, Right, 3},
    {imprint::Disputes, 3, Left, 0},
    {imprint::DisputeBoard, 3, Right, 0},
};

}  // namespace

CompanyDetailsTab::CompanyDetailsTab(ui::Size designWindow)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL),
      page_(designWindow),
      groups_{ui::AnchoredLayout{designWindow}, ui::AnchoredLayout{designWindow},
              ui::AnchoredLayout{designWindow}, ui::AnchoredLayout{designWindow}} {}

void CompanyDetailsTab::build(ui::AnchoredLayout& windowLayout,
                              const imprint::CompanyDetailTexts& stored) {
  // Above the groups, out of their scrolling: the hint, and up to three
  // lines of what is still missing, or that nothing is. The missing list
  // keeps the height of three lines, so the groups below never move as it
  // grows or shrinks.
  const double scale = ui::textScale();
  auto margin = [scale](int designPixels) { return ui::scaleLength(designPixels, scale); };
  for (Gtk::Label* label : {&lbCompanyDetailsHint, &lbMissingDetails}) {
    label->set_xalign(0);
    label->set_margin_start(margin(20));  // in line with the fields below
    label->set_margin_end(margin(22));
    header_.pack_start(*label, Gtk::PACK_SHRINK);
  }
  lbCompanyDetailsHint.set_text(Language::langCompanyDetailsHint());
  // In the text colour: dimmed, it would fall short of a readable contrast.
  ui::setFont(lbCompanyDetailsHint, 10);
  lbCompanyDetailsHint.set_margin_top(margin(2));
  lbMissingDetails.set_yalign(0);
  lbMissingDetails.set_line_wrap(true);
  lbMissingDetails.set_lines(3);
  lbMissingDetails.set_ellipsize(Pango::ELLIPSIZE_END);
  ui::setFont(lbMissingDetails, 10, true);
  lbMissingDetails.set_margin_top(margin(4));
  lbMissingDetails.set_size_request(-1, margin(40));
  lbMissingDetails.set_margin_bottom(margin(4));

  page_.setWindowLayout(&windowLayout);
  const std::pair<Gtk::Frame*, std::string> groups[] = {
      {&gbCompany, Language::langGroupCompany()},
      {&gbWebsite, Language::langGroupWebsite()},
      {&gbProfession, Language::langGroupProfession()},
      {&gbDisputes, Language::langGroupDisputes()},
  };
  std::vector<Gtk::Widget*> groupChain;
  for (std::size_t i = 0; i < std::size(groups); ++i) {
    Gtk::Frame& frame = *groups[i].first;
    frame.set_label(groups[i].second);
    if (auto* caption = dynamic_cast<Gtk::Label*>(frame.get_label_widget()))
      ui::setFont(*caption, 10);
    // The fields stand inside their frame, so a screen reader says the
    // group's title (the frame's name) as the focus enters it.
    groups_[i].setWindowLayout(&windowLayout);
    frame.add(groups_[i]);
    page_.place(frame, groupRect(static_cast<int>(i)), L | T | R);
    groupChain.push_back(&frame);
  }
  page_.set_focus_chain(groupChain);

  fillChoices();
  placeDetails(stored);
  scroller_.hold(page_);
  // The focused field scrolls into view, wherever in its group it stands.
  page_.signal_set_focus_child().connect(
      [this](Gtk::Widget*) {
        Gtk::Widget* focus = &page_;
        while (auto* container = dynamic_cast<Gtk::Container*>(focus)) {
          Gtk::Widget* inner = container->get_focus_child();
          if (!inner) break;
          focus = inner;
        }
        int x = 0, y = 0;
        if (focus == &page_ || !focus->translate_coordinates(page_, 0, 0, x, y))
          return;
        int bottom = y + focus->get_allocated_height();
        // The help line under the field comes into view with it.
        for (const DetailPlace& place : kPlaces) {
          Gtk::Widget& control = detailControl(place.detail);
          Gtk::Label& help = helpLines[place.detail];
          int helpX = 0, helpY = 0;
          if ((focus == &control || focus->is_ancestor(control)) &&
              help.translate_coordinates(page_, 0, 0, helpX, helpY))
            bottom = std::max(bottom, helpY + help.get_allocated_height());
        }
        scroller_.get_vadjustment()->clamp_page(y, bottom);
      },
      true);
  pack_start(header_, Gtk::PACK_SHRINK);
  pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
  connectHandlers();
  // The stored form's help lines, with the stored register left as it is.
  const bool wasFilling = std::exchange(filling_, true);
  legalFormChanged();
  followTheRules();
  filling_ = wasFilling;
}

ui::AnchoredLayout* CompanyDetailsTab::layoutOf(const Gtk::Widget& control) {
  if (page_.holds(control)) return &page_;
  for (auto& group : groups_)
    if (group.holds(control)) return &group;
  return nullptr;
}

void CompanyDetailsTab::placeDetails(const imprint::CompanyDetailTexts& stored) {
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
                                                            &lbOutstandingContributions,
                                                            &lbContributionsPaidIn};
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
                                                             &tfOutstandingContributions,
                                                             nullptr};
  std::array<std::vector<Gtk::Widget*>, std::size(kGroups)> focusChains;
  for (const DetailPlace& place : kPlaces) {
    ui::AnchoredLayout& group = groups_[place.group];
    if (Gtk::Entry* field = entries[place.detail]) {
      field->set_buffer(ui::makeUnlimitedEntryBuffer());  // pasted text is kept whole
      field->set_width_chars(1);                          // the design rectangle decides the width
      detailFields_[place.detail] = field;
    }
    Gtk::Widget& control = detailControl(place.detail);
    if (Gtk::Label* label = labels[place.detail]) {
      label->set_text(imprint::detailLabel(place.detail));
      label->set_xalign(0);
      ui::setFont(*label, 10);
      group.place(*label, labelRect(place.group, place.column, place.row), L | T);
    }
    const unsigned anchors = place.column == Wide ? L | T | R : L | T;
    group.place(control, controlRect(place.group, place.column, place.row), anchors);
    Gtk::Label& help = helpLines[place.detail];
    help.set_xalign(0);
    // In italics, to tell the help from the labels; in the text colour, as
    // a dimmed colour would not read well enough.
    Pango::AttrList helpFont = ui::fontAttributes(ui::scaled(10));
    auto italic = Pango::Attribute::create_attr_style(Pango::STYLE_ITALIC);
    helpFont.insert(italic);
    help.set_attributes(helpFont);
    help.set_text(imprint::detailHelp(place.detail));
    group.place(help, helpRect(place.group, place.column, place.row), anchors);
    focusChains[place.group].push_back(&control);
  }
  for (std::size_t g = 0; g < focusChains.size(); ++g)
    groups_[g].set_focus_chain(focusChains[g]);
  cbInLiquidation.set_label(imprint::detailLabel(imprint::InLiquidation));
  tfVatId.set_placeholder_text(Language::langVatIdCueText());
  tfBusinessId.set_placeholder_text(Language::langBusinessIdCueText());
  tfResponsible.set_placeholder_text(Language::langResponsibleCueText());
  tfPrivacyUrl.set_placeholder_text(Language::langPrivacyUrlCueText());
  setDetailTexts(stored);
}

namespace {

// The legal-form list: the form as it is stored and typed, and as the list
// shows it, with its full name.
struct LegalFormColumns : Gtk::TreeModelColumnRecord {
  Gtk::TreeModelColumn<Glib::ustring> stored, shown;
  LegalFormColumns() {
    add(stored);
    add(shown);
  }
};

const LegalFormColumns& legalFormColumns() {
  static const LegalFormColumns columns;
  return columns;
}

}  // namespace

void CompanyDetailsTab::fillChoices() {
  const LegalFormColumns& columns = legalFormColumns();
  auto forms = Gtk::ListStore::create(columns);
  const bool german = UpdateLanguage::germanInForce();
  for (const imprint::LegalFormEntry& form : imprint::legalForms()) {
    Gtk::TreeRow row = *forms->append();
    const std::string_view fullName = german ? form.germanName : form.englishName;
    row[columns.stored] = std::string(form.stored);
    // "GmbH – Gesellschaft mit beschränkter Haftung"; a form that is its own
    // full name ("Privatperson") once.
    row[columns.shown] = fullName == form.stored
                             ? std::string(form.stored)
                             : std::string(form.stored) + " – " + std::string(fullName);
  }
  cbLegalForm.set_model(forms);
  cbLegalForm.set_entry_text_column(columns.stored);
  // The list shows the full names; a choice puts the stored form in the text.
  cbLegalForm.clear();
  cbLegalForm.pack_start(columns.shown);
  // One Tab stop for the legal form, its text: the list opens from there
  // with Alt+Down, so its arrow button need not be a stop of its own.
  // (The button is an internal part: only forall reaches it.)
  gtk_container_forall(
      GTK_CONTAINER(cbLegalForm.gobj()),
      +[](GtkWidget* box, gpointer) {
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
  cbRegisterType.append("", Language::langNotStated());
  for (const auto& name : imprint::registerNames())
    cbRegisterType.append(std::string(name.german),
                          std::string(german ? name.german : name.english));
  cbContributionsPaidIn.append("", Language::langNotStated());
  cbContributionsPaidIn.append(std::string(imprint::kPaidInAll), Language::langPaidInAll());
  cbContributionsPaidIn.append(std::string(imprint::kPaidInOutstanding),
                               Language::langPaidInOutstanding());
  cbDisputes.append("", Language::langNotStated());
  cbDisputes.append(std::string(imprint::kDisputesNone), Language::langDisputesNone());
  cbDisputes.append(std::string(imprint::kDisputesBoard), Language::langDisputesBoard());
}
