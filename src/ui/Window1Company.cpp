// The main window's third tab: the details the law asks of a company. They
// render and save like the contact fields; each non-empty one adds a line to
// the imprint.
#include "i18n/Language.h"
#include "imprint/Module1.h"
#include "imprint/VatId.h"
#include "ui/Fonts.h"
#include "ui/UnlimitedEntryBuffer.h"
#include "ui/Window1.h"

using ui::L;
using ui::R;
using ui::T;

namespace {

// One label above its field, full width; rows follow each other down the tab.
constexpr int kFirstRowTop = 68;
constexpr int kRowPitch = 63;
constexpr int kLabelHeight = 20;
constexpr int kFieldHeight = 35;

}  // namespace

void Window1::buildCompanyTab() {
  auto& page = companyPage_;
  page.setWindowLayout(&windowLayout_);

  lbCompanyDetailsHint.set_text(Language::langCompanyDetailsHint());
  lbCompanyDetailsHint.set_xalign(0);
  // In the text colour: dimmed, it would fall short of a readable contrast.
  ui::setFont(lbCompanyDetailsHint, 10);
  page.place(lbCompanyDetailsHint, {40, 38, 598, kLabelHeight}, L | T | R);

  const std::pair<Gtk::Label*, std::string> labels[] = {
      {&lbRepresentatives, Language::langRepresentatives()},
      {&lbRegisterCourt, Language::langRegisterCourt()},
      {&lbRegisterNumber, Language::langRegisterNumber()},
      {&lbVatId, Language::langVatId()},
      {&lbSupervisoryAuthority, Language::langSupervisoryAuthority()},
      {&lbResponsible, Language::langResponsible()},
  };
  for (std::size_t i = 0; i < imprint::kCompanyDetailCount; ++i) {
    Gtk::Label& label = *labels[i].first;
    Gtk::Entry& field = *companyDetailFields_[i];
    const int top = kFirstRowTop + static_cast<int>(i) * kRowPitch;
    label.set_text(labels[i].second);
    label.set_xalign(0);
    ui::setFont(label, 10);
    field.set_buffer(ui::makeUnlimitedEntryBuffer());  // pasted text is kept whole
    field.set_width_chars(1);                          // the design rectangle decides the width
    field.set_text(Module1::companyDetails[i]);
    page.place(label, {40, top, 598, kLabelHeight}, L | T | R);
    page.place(field, {40, top + kLabelHeight, 598, kFieldHeight}, L | T | R);
  }
  tfVatId.set_placeholder_text(Language::langVatIdCueText());
  tfResponsible.set_placeholder_text(Language::langResponsibleCueText());
  page.set_focus_chain(
      std::vector<Gtk::Widget*>(companyDetailFields_.begin(), companyDetailFields_.end()));

  companyTab_.hold(page);
  TabPanel1.append_page(companyTab_, Language::langCompanyDetails());
  connectCompanyHandlers();
}

void Window1::connectCompanyHandlers() {
  for (Gtk::Entry* field : companyDetailFields_) {
    field->signal_changed().connect([this] { ReplaceHTML(false); });
    // Leaving a detail saves everything, as leaving a contact field does.
    field->signal_focus_out_event().connect([this](GdkEventFocus*) {
      contactFieldLeft();
      return false;
    });
    saveLatePastes(*field);
  }
  tfVatId.signal_focus_out_event().connect([this](GdkEventFocus*) {
    tfVatId_LostFocus();
    return false;
  });
}

imprint::CompanyDetailTexts Window1::companyDetailTexts() const {
  imprint::CompanyDetailTexts texts;
  for (std::size_t i = 0; i < imprint::kCompanyDetailCount; ++i)
    texts[i] = companyDetailFields_[i]->get_text();
  return texts;
}

void Window1::tfVatId_LostFocus() {
  const std::string typed = tfVatId.get_text();
  if (typed.empty() || !focusMovesWithinProgram() || imprint::looksLikeVatId(typed)) return;
  // Said once the focus change is done: leaving the tab for the Imprint tab
  // copies the imprint and says so, and the hint must not drown in that.
  // Bound to the window, so the callback goes with it if the window closes first.
  Glib::signal_idle().connect_once(
      sigc::track_obj([] { Module1::ShowInfoLine(Language::langVatIdUnusual()); }, *this));
}
